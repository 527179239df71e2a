#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <string>

#include "font_device.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/font_bmf.h"
#include "render/render.h"
#include "render/text_mesh.h"
#include "render/texture_manager.h"
#include "render/vertex_buffer_gl.h"
#include "support/log_capture.h"

// The fonts that the fonts tool made under data/fonts/ (the tests run in the
// source folder), read by the game's font reader and checked against the
// numbers in their own files.
namespace {

struct CharEntry {
    float x_offset = 0, y_offset = 0, advance = 0;
};

// The file's own numbers, read apart from the font reader.
struct FontFileNumbers {
    std::map<int, CharEntry> chars;
    int kerning_pairs = 0;
};

FontFileNumbers ReadNumbers(const std::string& path) {
    FontFileNumbers numbers;
    TiXmlDocument document(path);
    EXPECT_TRUE(document.LoadFile()) << path;
    const TiXmlElement* root = document.FirstChildElement("font");
    if (root == nullptr) {
        return numbers;
    }
    for (const TiXmlElement* c = root->FirstChildElement("chars")->FirstChildElement(); c;
         c = c->NextSiblingElement()) {
        CharEntry& entry = numbers.chars[std::stoi(c->Attribute("id"))];
        entry.x_offset = std::stof(c->Attribute("xoffset"));
        entry.y_offset = std::stof(c->Attribute("yoffset"));
        entry.advance = std::stof(c->Attribute("xadvance"));
    }
    for (const TiXmlElement* k = root->FirstChildElement(); k; k = k->NextSiblingElement()) {
        numbers.kerning_pairs += k->ValueStr() == "kerning" ? 1 : 0;
        for (const TiXmlElement* pair = k->FirstChildElement("kerning"); pair;
             pair = pair->NextSiblingElement("kerning")) {
            ++numbers.kerning_pairs;
        }
    }
    return numbers;
}

class GeneratedFontTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { render::Render::Instance()->SetImplementation(&device_); }
    void TearDown() override {
        render::TextureManager::Destroy();
        render::Render::Destroy();
        core::Localization::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
    }

    rendertest::FontDevice device_;
};

TEST_P(GeneratedFontTest, LoadsWholeAndLaysOutByItsAdvancesAndOffsets) {
    const std::string path = std::string("data/fonts/") + GetParam() + ".xml";
    testsupport::LogCapture log;
    core::ptr<render::FontBMF> font(new render::FontBMF(io::Loader::Instance()->Load(path)));
    ASSERT_NE(font->GetTexture(), nullptr);
    EXPECT_EQ(device_.decoded,
              std::vector<std::string>{std::string("data/fonts/") + GetParam() + ".png"});
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
    }

    // Every printable byte the code page defines has a glyph that moves the
    // pen; the five it leaves undefined and the controls have none.
    const FontFileNumbers numbers = ReadNumbers(path);
    for (int code = 0; code < 256; ++code) {
        const bool undefined = code < 32 || code == 127 || code == 0x81 || code == 0x8D ||
                               code == 0x8F || code == 0x90 || code == 0x9D;
        EXPECT_EQ(numbers.chars.count(code), undefined ? 0u : 1u) << code;
        EXPECT_EQ(font->GetTextWidth(std::string(1, static_cast<char>(code))) > 0.0f, !undefined)
            << code;
    }
    // The game moves a kerned glyph alone, not the pen after it: a face's
    // pair such as "To" would open a gap behind the glyph it pulls in.
    EXPECT_EQ(numbers.kerning_pairs, 0);

    const std::string text = "AVATAR W\xE9lt \x80 T.";
    core::ptr<render::TextMesh> mesh = font->CreateText(text, 0, math::Color(1, 1, 1, 1));
    const render::DeviceVertex* vertices =
        static_cast<render::VertexBufferGL*>(mesh->vertices)->DeviceVertices();
    float pen = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        const CharEntry& entry = numbers.chars.at(code);
        EXPECT_EQ(vertices[i * 6].x, pen + entry.x_offset) << i;
        EXPECT_EQ(vertices[i * 6].y, entry.y_offset) << i;
        pen += entry.advance - entry.x_offset;
    }
    EXPECT_EQ(mesh->width, pen);
    EXPECT_EQ(font->GetTextWidth(text), pen);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GeneratedFontTest,
                         ::testing::Values("sans_14", "sans_20", "sans_28", "sans_40",
                                           "sans_bold_14", "sans_bold_20", "sans_bold_28",
                                           "sans_bold_40"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
