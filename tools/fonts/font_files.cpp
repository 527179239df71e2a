#include "fonts/font_files.h"

#include <stb/stb_image_write.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace fonts {

namespace {

bool WriteBitmap(const RasterFont& font, const std::string& path) {
    const int side = font.bitmap_side;
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    }
    for (const Glyph& glyph : font.glyphs) {
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const size_t at =
                    (static_cast<size_t>(glyph.atlas_y + y) * side + glyph.atlas_x + x) * 4;
                rgba[at + 3] = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
            }
        }
    }
    return stbi_write_png(path.c_str(), side, side, 4, rgba.data(), side * 4) != 0;
}

// Offsets are written so that the game's pen, which moves by the advance
// minus the x offset, ends up moving by the face's own advance. No kerning
// pairs: the game moves a kerned glyph alone and not the pen after it, so a
// face's pair would leave a gap behind the glyph it pulls in ("To kens").
std::string Description(const RasterFont& font, const std::string& bitmap_name) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\"?>\n";
    xml << "<font filename=\"" << bitmap_name << "\" size=\"" << font.bitmap_side
        << "\" default_kerning=\"0\">\n";
    xml << "  <chars>\n";
    for (const Glyph& glyph : font.glyphs) {
        xml << "    <char id=\"" << int{glyph.code} << "\" x=\"" << glyph.atlas_x << "\" y=\""
            << glyph.atlas_y << "\" w=\"" << glyph.width << "\" h=\"" << glyph.height
            << "\" xoffset=\"" << glyph.x_offset << "\" yoffset=\"" << glyph.y_offset
            << "\" xadvance=\"" << glyph.advance + glyph.x_offset << "\"/>\n";
    }
    xml << "  </chars>\n";
    xml << "</font>\n";
    return xml.str();
}

}  // namespace

bool WriteFontFiles(const RasterFont& font, const std::string& folder, const std::string& name) {
    if (!WriteBitmap(font, folder + "/" + name + ".png")) {
        return false;
    }
    std::ofstream out(folder + "/" + name + ".xml", std::ios::binary);
    out << Description(font, name + ".png");
    return static_cast<bool>(out.flush());
}

}  // namespace fonts
