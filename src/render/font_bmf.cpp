/*
 * Loads a bitmap font from an XML definition. The stream is read whole, parsed, and the bitmap
 * named by the root's filename is fetched from the texture manager. Then each symbol, char and
 * kerning element fills the 256-entry per-code tables. Glyph rectangles become uv coordinates
 * relative to bitmap_size_, so the size must be known before the glyphs that use it. Out-of-range
 * codes and rectangles are logged and skipped, and loading goes on.
 */
#include "render/font_bmf.h"

#include <tinyxml.h>

#include <algorithm>
#include <vector>

#include "core/file_work.h"
#include "core/log.h"
#include "core/strings.h"
#include "core/system_time.h"
#include "core/text_convert.h"
#include "io/stream.h"
#include "io/xml_document.h"
#include "render/texture_manager.h"

namespace render {

namespace {

// Codes index 256-entry tables, so anything above 255 is rejected.
constexpr uint32_t kLastCode = 255;

bool ReadFloat(const TiXmlElement& element, const char* name, float& value) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return false;
    }
    // Only a missing attribute returns false; any text that is present is handed to the parser.
    value = core::ParseFloat(text);
    return true;
}

bool ReadUInt(const TiXmlElement& element, const char* name, uint32_t& value) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return false;
    }
    value = core::ParseUInt(text);
    return true;
}

// The bitmap's folder is the folder of the font file.
std::string BitmapPath(const std::string& stream_name, const std::string& filename) {
    // Every part but the last is kept with its slash: "data/fonts/a.xml" and "b.png" give
    // "data/fonts/b.png". A name with no slash gives the filename alone.
    const std::vector<std::string> parts = core::SplitString(stream_name, "/");
    std::string path;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        path += parts[i] + "/";
    }
    return path + filename;
}

}  // namespace

FontBMF::FontBMF(const core::ptr<io::IStream>& stream) {
    // Reading the glyphs' table, and the picture of its glyphs.
    const core::FileWork decoding;
    if (!stream || !stream->IsOpen()) {
        core::Log::Instance()->Write("Error: definition is empty");
        return;
    }
    // A negative size or read count counts as zero, and the text is cut to what was actually read.
    const int32_t size = std::max(stream->GetSize(), 0);
    std::string text(static_cast<size_t>(size), '\0');
    text.resize(static_cast<size_t>(std::max(stream->Read(text.data(), text.size()), 0)));
    Read(text, stream->GetName());
}

FontBMF::~FontBMF() = default;

void FontBMF::Read(const std::string& text, const std::string& stream_name) {
    // Defaults are reset first, so each early return below leaves a 512 bitmap size and zero
    // kerning.
    bitmap_size_ = 512.0f;
    default_kerning_ = 0.0f;
    const uint32_t start = core::GetSystemTime();

    TiXmlDocument document("font");
    io::ParseXmlDocument(document, text);
    // On a parse error nothing more is read, and every glyph stays empty.
    if (io::LogXmlParseError("Error loading font: ", document)) {
        return;
    }
    const TiXmlElement* root = document.FirstChildElement("font");
    if (root == nullptr) {
        return;
    }
    const char* filename = root->Attribute("filename");
    if (filename == nullptr) {
        return;
    }
    const std::string path = BitmapPath(stream_name, filename);
    core::Log::Instance()->Printf("Loading font bitmap from: %s", path.c_str());
    // A missing texture is only logged; glyphs are still read, with a null texture in their tiles.
    texture_ = TextureManager::Instance()->Get(path);
    if (!texture_) {
        core::Log::Instance()->Write("Error: font texture is not properly loaded");
    }
    // This is read before the glyphs because DefineGlyph checks rectangles against bitmap_size_
    // and divides by it; an absent attribute keeps 512.
    ReadFloat(*root, "size", bitmap_size_);
    ReadFloat(*root, "default_kerning", default_kerning_);
    // Every pair starts at the default kerning, and kerning elements later override single pairs.
    for (auto& row : kerning_) {
        row.fill(default_kerning_);
    }
    // With no child elements there are no glyphs, and the load time is not logged.
    if (root->FirstChildElement() == nullptr) {
        return;
    }
    ReadGlyphs(*root);
    core::Log::Instance()->Printf("Font loaded in %d ms",
                                  static_cast<int>(core::GetSystemTime() - start));
}

// Children are handled in document order, so a "common" scaleW affects only the glyphs after it.
// Unknown tags are ignored.
void FontBMF::ReadGlyphs(const TiXmlElement& root) {
    for (const TiXmlElement* element = root.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        const std::string& tag = element->ValueStr();
        if (tag == "symbol") {
            uint32_t code = 0;
            // A symbol without a code is skipped silently. A symbol sets only its rectangle, with
            // no offsets or advance.
            if (ReadUInt(*element, "code", code)) {
                DefineGlyph(code, *element);
            }
        } else if (tag == "common") {
            ReadFloat(*element, "scaleW", bitmap_size_);
        } else if (tag == "char") {
            ReadChar(*element);
        } else if (tag == "chars") {
            for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
                 child = child->NextSiblingElement()) {
                ReadChar(*child);
            }
        } else if (tag == "kerning") {
            uint32_t first = 0, second = 0;
            float amount = 0.0f;
            // A lone kerning element may use either spelling: code1/code2/value is tried first,
            // then first/second/amount.
            if (ReadUInt(*element, "code1", first) && ReadUInt(*element, "code2", second) &&
                ReadFloat(*element, "value", amount)) {
                SetKerning(first, second, amount);
            } else if (ReadUInt(*element, "first", first) && ReadUInt(*element, "second", second) &&
                       ReadFloat(*element, "amount", amount)) {
                SetKerning(first, second, amount);
            }
        } else if (tag == "kernings") {
            // Inside "kernings" only the first/second/amount spelling is read; other children are
            // skipped.
            for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
                 child = child->NextSiblingElement()) {
                uint32_t first = 0, second = 0;
                float amount = 0.0f;
                if (ReadUInt(*child, "first", first) && ReadUInt(*child, "second", second) &&
                    ReadFloat(*child, "amount", amount)) {
                    SetKerning(first, second, amount);
                }
            }
        }
    }
}

void FontBMF::ReadChar(const TiXmlElement& element) {
    uint32_t code = 0;
    if (!ReadUInt(element, "id", code)) {
        core::Log::Instance()->Write("Error: font character without an id skipped");
        return;
    }
    // Offsets and advance are read only after the glyph is accepted, so a rejected code above 255
    // never indexes the tables.
    if (!DefineGlyph(code, element)) {
        return;
    }
    // A missing offset or advance keeps its earlier value, which is zero unless the same code was
    // defined before.
    ReadFloat(element, "xoffset", offsets_[code].x);
    ReadFloat(element, "yoffset", offsets_[code].y);
    ReadFloat(element, "xadvance", advances_[code]);
}

bool FontBMF::DefineGlyph(uint32_t code, const TiXmlElement& element) {
    if (code > kLastCode) {
        core::Log::Instance()->Printf("Error: font glyph code %u is out of range, skipped", code);
        return false;
    }
    const math::Rect rect(&element);
    // A rectangle outside the bitmap would draw whatever lies next to the
    // font in its texture page.
    if (!(rect.left >= 0.0f && rect.top >= 0.0f && rect.right <= bitmap_size_ &&
          rect.bottom <= bitmap_size_)) {
        // This is also reached when a coordinate is NaN, since every comparison with NaN is false.
        core::Log::Instance()->Printf("Error: font glyph %u lies outside the bitmap, skipped",
                                      code);
        return false;
    }
    math::Rect uv(0.0f, 0.0f, 0.0f, 0.0f);
    // Rectangles no wider and no taller than one texel get an all-zero uv. For example, with
    // bitmap_size_ 512, the rectangle 64,0,96,32 gives uv 0.125,0,0.1875,0.0625.
    if (rect.Width() > 1.0f || rect.Height() > 1.0f) {
        uv = math::Rect(rect.left / bitmap_size_, rect.top / bitmap_size_,
                        rect.right / bitmap_size_, rect.bottom / bitmap_size_);
    }
    // The tile keeps the font texture. glyph_rects_ keeps only the glyph's size at the origin, and
    // the offsets place it when text is laid out.
    glyphs_[code] = Tile(texture_, uv);
    glyph_rects_[code] = math::Rect(0.0f, 0.0f, rect.Width(), rect.Height());
    return true;
}

void FontBMF::SetKerning(uint32_t first, uint32_t second, float amount) {
    // A code above 255 on either side would index past the kerning table.
    if (first > kLastCode || second > kLastCode) {
        core::Log::Instance()->Printf("Error: font kerning pair %u %u is out of range, skipped",
                                      first, second);
        return;
    }
    kerning_[first][second] = amount;
}

const Tile& FontBMF::GetGlyph(char character) {
    // The cast through uint8_t maps a negative char to 128..255 instead of a negative index.
    return glyphs_[static_cast<uint8_t>(character)];
}

const Tile& FontBMF::GetGlyphInfo(char character) {
    return GetGlyph(character);
}

float FontBMF::GetLineHeight() {
    // Takes the lowest glyph bottom, offset included, over all codes. Undefined codes add 0, and
    // the result is never below 0.
    float lowest = 0.0f;
    for (int code = 0; code < kCodes; ++code) {
        lowest = std::max(lowest, offsets_[code].y + glyph_rects_[code].bottom);
    }
    return lowest;
}

ITexture* FontBMF::GetTexture() {
    return texture_.get();
}

}  // namespace render
