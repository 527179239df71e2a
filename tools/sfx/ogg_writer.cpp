/*
 * Encodes mono float samples to an Ogg Vorbis file with libvorbis. Encoder owns the codec and
 * stream state for one stream, set up for VBR at kRate. WriteOgg first writes the three header
 * packets on their own pages. It then feeds the samples in chunks of at most kChunk, draining
 * finished blocks into pages after each chunk. Finally it marks the end of the stream and flushes
 * the last pages. An open or page-write failure returns false, and the unique_ptr closes the file
 * on every return.
 */
#include "sfx/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sfx {

namespace {

// A fixed stream serial number; each file written here holds only one logical stream.
const int kSerial = 0x51756c6c;
// The most samples handed to the analysis per call.
const long kChunk = 1024;

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

// Writes the page header, then the body, and is true only when both are written whole.
bool WritePage(FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, file) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

// Everything libvorbis needs for one stream, torn down in reverse order.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only after every part has been initialised. When vorbis_encode_init_vbr fails, info has
    // already been cleared and the destructor skips everything.
    bool ready = false;

    explicit Encoder(float quality) {
        vorbis_info_init(&info);
        // The channel count is 1, because the samples are mono.
        if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
            vorbis_info_clear(&info);
            return;
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerial);
        ready = true;
    }
    ~Encoder() {
        if (!ready) {
            return;
        }
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would clear the same libvorbis state twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Encodes what has been handed to the analysis and writes full pages.
    bool Drain(FILE* file) {
        ogg_packet packet;
        ogg_page page;
        // blockout returns 1 while a block is ready. Analysis turns the block into packets, and
        // pageout emits a page only once one is full.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    if (!WritePage(file, page)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
};

}  // namespace

bool WriteOgg(const std::string& path, const Samples& samples, float quality) {
    Encoder encoder(quality);
    if (!encoder.ready) {
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    ogg_packet header, comments, codebooks;
    // The identification, comment and codebook packets must open the stream in that order; the
    // comment is left empty here.
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    ogg_page page;
    // The flush puts the headers on pages of their own, so the audio starts on a fresh page, as
    // the Vorbis-in-Ogg mapping requires.
    while (ogg_stream_flush(&encoder.stream, &page)) {
        if (!WritePage(file.get(), page)) {
            return false;
        }
    }
    for (size_t done = 0; done < samples.size();) {
        long count = static_cast<long>(std::min<size_t>(kChunk, samples.size() - done));
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, count);
        // Only channel 0 is filled, which matches the single channel set up in Encoder.
        std::copy(samples.begin() + done, samples.begin() + done + count, buffer[0]);
        vorbis_analysis_wrote(&encoder.dsp, count);
        done += count;
        if (!encoder.Drain(file.get())) {
            return false;
        }
    }
    // Writing zero samples marks the end of the stream, so the final blocks are released by the
    // next Drain.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    if (!encoder.Drain(file.get())) {
        return false;
    }
    // This flushes the last partial page, which pageout holds back until it is full.
    while (ogg_stream_flush(&encoder.stream, &page)) {
        if (!WritePage(file.get(), page)) {
            return false;
        }
    }
    // Data still buffered by stdio is pushed out here, so a late write error shows up as false.
    return std::fflush(file.get()) == 0;
}

}  // namespace sfx
