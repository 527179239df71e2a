/*
 * Builds sound files in memory for the sound tests. SquareWave makes 16-bit samples, and MakeWav
 * wraps them in a mono PCM WAV. MakeOggTone encodes a sine wave through libvorbis and libogg, and
 * MakeModule assembles a one-pattern module with one looping sample.
 */
#include "support/sound_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

namespace testsupport {

namespace {

// The least significant byte comes first; bytes sets how many low bytes are written.
void AppendLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

void AppendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

// Each run of half_period frames flips sign. With half_period 2, amplitude A gives A, A, -A, -A,
// A, and so on.
std::vector<int16_t> SquareWave(int frames, int16_t amplitude, int half_period) {
    std::vector<int16_t> wave(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        wave[static_cast<size_t>(i)] = (i / half_period) % 2 == 0 ? amplitude : -amplitude;
    }
    return wave;
}

std::string MakeWav(const std::vector<int16_t>& frames, int rate) {
    // Each mono 16-bit frame is two bytes.
    const uint32_t data_bytes = static_cast<uint32_t>(frames.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes plus the data. For
    // example, 100 frames give 200 data bytes and 236 here.
    AppendLE(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    AppendLE(out, 16, 4);
    AppendLE(out, 1, 2);  // PCM
    AppendLE(out, 1, 2);  // mono
    AppendLE(out, static_cast<uint32_t>(rate), 4);
    // The byte rate is rate times 2 bytes per frame; the block align below is 2 and the bit depth
    // is 16.
    AppendLE(out, static_cast<uint32_t>(rate) * 2, 4);
    AppendLE(out, 2, 2);
    AppendLE(out, 16, 2);
    out += "data";
    AppendLE(out, data_bytes, 4);
    for (int16_t frame : frames) {
        // The cast to uint16_t keeps the two's-complement bits, so -1 is written as FF FF.
        AppendLE(out, static_cast<uint16_t>(frame), 2);
    }
    return out;
}

std::string MakeOggTone(int frames, int rate, float amplitude, float frequency) {
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel at the given rate, encoded as VBR at quality 0.4.
    vorbis_encode_init_vbr(&info, 1, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    // Flushing forces the three header packets out into pages of their own before any audio page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(out, page);
    }

    // Fills one buffer per channel; with a single channel only input[0] is used.
    float** input = vorbis_analysis_buffer(&dsp, frames);
    // The phase advance per frame. For example, 440 Hz at 44100 frames per second gives about
    // 0.0627 radians.
    const float step = 2.0f * static_cast<float>(M_PI) * frequency / static_cast<float>(rate);
    for (int i = 0; i < frames; ++i) {
        input[0][i] = amplitude * std::sin(step * static_cast<float>(i));
    }
    vorbis_analysis_wrote(&dsp, frames);
    // Writing zero frames marks the end of input, so the encoder releases its final blocks.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            // Pageout emits only full pages; the flush after the loop writes whatever remains.
            while (ogg_stream_pageout(&stream, &page) != 0) {
                AppendPage(out, page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(out, page);
    }

    // Encoder state is released in the reverse order it was set up.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// The layout is a 20-byte title, 31 sample headers of 30 bytes each, the song length and restart
// bytes, a 128-entry order table, the tag, one pattern of 64 × 4 × 4 = 1024 bytes, and then sample
// 1's data.
std::string MakeModule() {
    constexpr int kSampleWords = 64;
    std::string out(20, '\0');  // title
    for (int sample = 1; sample <= 31; ++sample) {
        std::string header(30, '\0');
        if (sample == 1) {
            header[22] = 0;  // length in words, big-endian
            header[23] = kSampleWords;
            header[25] = 64;            // full volume
            header[29] = kSampleWords;  // the whole sample repeats
        } else {
            header[29] = 1;  // no repeat
        }
        out += header;
    }
    out.push_back(1);               // song length
    out.push_back(127);             // restart position
    out += std::string(128, '\0');  // order: pattern 0
    out += "M.K.";
    // All zero except the first cell, which plays sample 1 once.
    std::string pattern(64 * 4 * 4, '\0');
    constexpr int kPeriod = 428;
    pattern[0] = static_cast<char>((kPeriod >> 8) & 0x0f);  // sample 1's high nibble is 0
    pattern[1] = static_cast<char>(kPeriod & 0xff);
    pattern[2] = 0x10;  // sample 1's low nibble, no effect
    out += pattern;
    // kSampleWords words make 128 bytes, written as runs of 16 at +100 and then 16 at -100.
    for (int i = 0; i < kSampleWords * 2; ++i) {
        out.push_back(static_cast<char>((i / 16) % 2 == 0 ? 100 : -100));
    }
    return out;
}

}  // namespace testsupport
