// Every picture the game ships, PNG and JPEG apart, decoded by the game's
// decoders (libpng, libjpeg-turbo) and, in turn in the same run, by
// stb_image as the anchor: the time for all of a kind, and the game's time
// over the anchor's. The texels are compared too: a PNG must decode to the
// same texels, a JPEG to within a few steps per channel.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/spread.h"
#include "harness/stb_decode.h"
#include "render/image_decoder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 9;

double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The shipped pictures whose names end so, as their bytes.
std::vector<std::vector<uint8_t>> ShippedPictures(const std::string& extension) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUILL_SOURCE_DIR) / "data")) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::vector<uint8_t>> pictures;
    for (const std::string& file : files) {
        std::ifstream stream(file, std::ios::binary);
        pictures.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return pictures;
}

// The largest difference of one channel between two decodings; -1 when
// their sizes differ.
int LargestDifference(const render::DecodedImage& a, const render::DecodedImage& b) {
    if (a.width != b.width || a.height != b.height) {
        return -1;
    }
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int difference = std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                            static_cast<int>((b.pixels[i] >> shift) & 0xFF));
            largest = std::max(largest, difference);
        }
    }
    return largest;
}

using Decoder = bool (*)(const std::vector<uint8_t>&, render::DecodedImage*, std::string*);

double DecodeAll(const std::vector<std::vector<uint8_t>>& pictures, Decoder decode) {
    const double start = Milliseconds();
    for (const std::vector<uint8_t>& bytes : pictures) {
        render::DecodedImage image;
        std::string error;
        decode(bytes, &image, &error);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    return Milliseconds() - start;
}

// state.range(0): 0 the PNG pictures, 1 the JPEG ones.
void DecodeTheShippedPictures(benchmark::State& state) {
    const std::vector<std::vector<uint8_t>> pictures =
        ShippedPictures(state.range(0) == 0 ? ".png" : ".jpg");
    int largest_difference = 0;
    for (const std::vector<uint8_t>& bytes : pictures) {
        render::DecodedImage ours;
        render::DecodedImage anchor;
        std::string error;
        if (!render::DecodeImage(bytes, &ours, &error) ||
            !benchsupport::StbDecodeImage(bytes, &anchor, &error)) {
            state.SkipWithError(("a shipped picture did not decode: " + error).c_str());
            return;
        }
        const int difference = LargestDifference(ours, anchor);
        if (difference < 0) {
            state.SkipWithError("the decoders disagree on a picture's size");
            return;
        }
        largest_difference = std::max(largest_difference, difference);
    }
    for (auto _ : state) {
        std::vector<double> ours;
        std::vector<double> anchor;
        for (int round = 0; round < kRounds; ++round) {
            anchor.push_back(DecodeAll(pictures, &benchsupport::StbDecodeImage));
            ours.push_back(DecodeAll(pictures, &render::DecodeImage));
        }
        benchsupport::ReportSpread(state, "ours_ms", ours);
        benchsupport::ReportSpread(state, "stb_ms", anchor);
        benchsupport::ReportSpread(state, "ours_per_stb", benchsupport::Ratios(ours, anchor));
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["largest_channel_difference"] = largest_difference;
}
BENCHMARK(DecodeTheShippedPictures)
    ->ArgName("jpeg")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
