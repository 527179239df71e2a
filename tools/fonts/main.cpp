// Draws the game's bitmap fonts from the system's DejaVu Sans faces into the
// given data folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "fonts/font_files.h"
#include "fonts/glyph_packing.h"
#include "fonts/truetype_face.h"

namespace {

// Pairs a font file on disk with the name stem its outputs get; each stem is joined with a pixel
// size below.
struct Face {
    const char* path;
    const char* name;
};

constexpr Face kFaces[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "sans"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "sans_bold"},
};
// Every face is drawn at each of these sizes, so there is one output per face and size: 2 x 4 = 8
// fonts.
constexpr int kPixelSizes[] = {14, 20, 28, 40};

// Leaves room for the texture page's border around the bitmap.
constexpr int kMaxBitmapSide = 512;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fonts <data folder>\n");
        return 2;
    }
    // Outputs go in a fonts subfolder of the given folder, which is created with any missing
    // parents.
    const std::string folder = std::string(argv[1]) + "/fonts";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "fonts: can't create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    for (const Face& face : kFaces) {
        fonts::TrueTypeFace truetype;
        // Open prints its own message, so this exit adds none.
        if (!truetype.Open(face.path)) {
            return 1;
        }
        for (int pixels : kPixelSizes) {
            // Each output is named stem, underscore, size, such as sans_bold_28.
            const std::string name = std::string(face.name) + "_" + std::to_string(pixels);
            fonts::RasterFont font = truetype.Rasterize(pixels);
            // The first font that fails to pack or write stops the run with status 1, and files
            // already written for earlier fonts stay on disk.
            if (!fonts::PackGlyphs(font, kMaxBitmapSide)) {
                std::fprintf(stderr, "fonts: %s does not fit %d x %d\n", name.c_str(),
                             kMaxBitmapSide, kMaxBitmapSide);
                return 1;
            }
            if (!fonts::WriteFontFiles(font, folder, name)) {
                std::fprintf(stderr, "fonts: can't write %s/%s\n", folder.c_str(), name.c_str());
                return 1;
            }
        }
    }
    return 0;
}
