/*
 * Loads font definitions that each test writes as data/fonts/f.xml and checks the glyph table, the
 * kerning and the quads CreateText lays out. The fixture points Render at a FontDevice before any
 * load, so the bitmap becomes a HalfPageTexture and mesh vertices can be read back through QuadAt;
 * TearDown destroys the singletons so each test loads afresh. DamagedFontTest reuses the fixture
 * to feed broken definitions and check the log line, what survives, and that meshes keep their
 * size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "font_device.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "io/memory_stream.h"
#include "io/xml_document_cache.h"
#include "render/font_bmf.h"
#include "render/render.h"
#include "render/text_mesh.h"
#include "render/texture_manager.h"
#include "render/vertex_buffer_gl.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

// Font files read into glyph tables and laid out into text meshes, over a
// device that keeps vertices in memory and places every texture in the right
// half of a page.
namespace {

using render::FontBMF;
using render::TextMesh;
using rendertest::Edges;

// A glyph quad as the mesh holds it: its first and third corners.
struct Quad {
    float left, top, right, bottom;
    float u0, v0, u1, v1;
};

// Each glyph takes six vertices, two triangles, so glyph i starts at vertex i*6; vertex 0 is the
// top-left and vertex 2 the bottom-right corner. The cast holds because FontDevice makes every
// vertex buffer a VertexBufferGL.
Quad QuadAt(const TextMesh& mesh, int index) {
    const render::DeviceVertex* v =
        static_cast<render::VertexBufferGL*>(mesh.vertices)->DeviceVertices() + index * 6;
    return {v[0].x, v[0].y, v[2].x, v[2].y, v[0].u, v[0].v, v[2].u, v[2].v};
}

class FontBMFTest : public ::testing::Test {
protected:
    void SetUp() override {
        render::Render::Instance()->SetImplementation(&device_);
        // Every definition Font writes names f.png in this folder; FontDevice never decodes the
        // bytes, so any content serves.
        dir_.Write("data/fonts/f.png", "bitmap bytes");
    }
    void TearDown() override {
        render::TextureManager::Destroy();
        render::Render::Destroy();
        core::Localization::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
    }

    // Rewrites f.xml on each call, so a second call in one test loads a different definition from
    // the same path.
    core::ptr<FontBMF> Font(const std::string& xml) {
        dir_.Write("data/fonts/f.xml", xml);
        return core::ptr<FontBMF>(new FontBMF(io::Loader::Instance()->Load("data/fonts/f.xml")));
    }

    testsupport::TempDir dir_;
    // Members are built in declaration order, so the temp directory exists before the working
    // folder is set to it.
    testsupport::WorkingFolder folder_{dir_.Path()};
    rendertest::FontDevice device_;
};

// A has xoffset 1, yoffset 2 and size 8x10, so its quad is 1,2 to 9,12 and the pen moves by 9-1 to
// 8. B, read from a glyph element like a char, sits at 8-1-2 = 5, and the pen moves by 5+1 to 14
// without the kerning, so the second A starts at 15 and the width is 14+8 = 22.
TEST_F(FontBMFTest, KerningMovesOnlyItsOwnGlyphAndThePenMovesByAdvanceLessOffset) {
    core::ptr<FontBMF> font = Font(R"(
        <font filename="f.png" size="100">
          <chars>
            <char id="65" x="10" y="20" w="8" h="10" xoffset="1" yoffset="2" xadvance="9"/>
            <glyph id="66" x="30" y="20" w="6" h="12" xoffset="-1" yoffset="0" xadvance="5"/>
          </chars>
          <kerning first="65" second="66" amount="-2"/>
        </font>)");
    core::ptr<TextMesh> mesh = font->CreateText("ABA", 99, math::Color(1.0f, 0.0f, 0.0f, 1.0f));

    ASSERT_NE(mesh->vertices, nullptr);
    EXPECT_EQ(mesh->vertices->GetCount(), 18);
    EXPECT_EQ(mesh->texture.get(), font->GetTexture());
    const Quad a = QuadAt(*mesh, 0), b = QuadAt(*mesh, 1), a2 = QuadAt(*mesh, 2);
    EXPECT_EQ(std::vector<float>({a.left, a.top, a.right, a.bottom}),
              std::vector<float>({1, 2, 9, 12}));
    EXPECT_EQ(std::vector<float>({b.left, b.top, b.right, b.bottom}),
              std::vector<float>({5, 0, 11, 12}));  // pen 8, offset -1, kerning -2
    EXPECT_EQ(std::vector<float>({a2.left, a2.top, a2.right, a2.bottom}),
              std::vector<float>({15, 2, 23, 12}));  // kerning did not carry on
    // uv of the glyph's pixels over a 100-pixel bitmap, mapped into the page.
    EXPECT_FLOAT_EQ(a.u0, 0.55f);
    // A covers pixels 10..18 by 20..30 of 100, so 0.1..0.18 by 0.2..0.3; HalfPageTexture maps u to
    // 0.5+u/2 and v to v/2, giving 0.55..0.59 by 0.10..0.15.
    EXPECT_FLOAT_EQ(a.v0, 0.10f);
    EXPECT_FLOAT_EQ(a.u1, 0.59f);
    EXPECT_FLOAT_EQ(a.v1, 0.15f);
    EXPECT_FLOAT_EQ(mesh->width, 22.0f);
    EXPECT_FLOAT_EQ(mesh->height, 12.0f);
    EXPECT_FLOAT_EQ(font->GetTextWidth("ABA"), 22.0f);

    const render::DeviceVertex* v =
        static_cast<render::VertexBufferGL*>(mesh->vertices)->DeviceVertices();
    // Corner order per glyph: top-left, top-right, bottom-right, then top-left, bottom-right,
    // bottom-left; full red with full alpha packs as 0xFFFF0000.
    const float corners[6][2] = {{1, 2}, {9, 2}, {9, 12}, {1, 2}, {9, 12}, {1, 12}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].x, corners[i][0]) << i;
        EXPECT_EQ(v[i].y, corners[i][1]) << i;
        EXPECT_EQ(v[i].z, 0.5f);
        EXPECT_EQ(v[i].colour, 0xFFFF0000u);
    }
}

// C's offsets 0.5 and -0.5 snap down to 0 and -1 and its 3x4 size follows, giving 0,-1 to 3,3; C
// moves the pen by 0.5-0.5 = 0, so D's 0.6 and 2.6 round to 1 and 3, giving 1,3 to 4,7.
TEST_F(FontBMFTest, CornersSnapToWholePixelsWithExactHalvesGoingDown) {
    core::ptr<FontBMF> font = Font(R"(
        <font filename="f.png">
          <char id="67" x="0" y="0" w="3" h="4" xoffset="0.5" yoffset="-0.5" xadvance="0.5"/>
          <char id="68" x="0" y="0" w="3" h="4" xoffset="0.6" yoffset="2.6" xadvance="0.6"/>
        </font>)");
    core::ptr<TextMesh> mesh = font->CreateText("CD", 0, math::Color(1, 1, 1, 1));
    const Quad c = QuadAt(*mesh, 0), d = QuadAt(*mesh, 1);
    EXPECT_EQ(std::vector<float>({c.left, c.top, c.right, c.bottom}),
              std::vector<float>({0, -1, 3, 3}));
    EXPECT_EQ(std::vector<float>({d.left, d.top, d.right, d.bottom}),
              std::vector<float>({1, 3, 4, 7}));
}

TEST_F(FontBMFTest, EmptyTextsUndefinedCodesAndBlankGlyphs) {
    core::ptr<FontBMF> font = Font(R"(
        <font filename="f.png">
          <char id="32" x="0" y="0" w="0" h="0" xadvance="7"/>
          <char id="233" x="8" y="0" w="4" h="6" xadvance="5"/>
        </font>)");

    // An empty text still gets a vertex buffer, holding no vertices and with zero size.
    core::ptr<TextMesh> empty = font->CreateText("", 0, math::Color(1, 1, 1, 1));
    EXPECT_EQ(empty->vertices->GetCount(), 0);
    EXPECT_EQ(empty->width, 0.0f);
    EXPECT_EQ(empty->height, 0.0f);
    EXPECT_EQ(font->GetTextWidth(""), 0.0f);

    // An undefined code is an invisible quad at the pen and adds nothing.
    core::ptr<TextMesh> mesh = font->CreateText(" z\xE9", 0, math::Color(1, 1, 1, 1));
    // The space advances the pen to 7, z adds nothing, and byte 233 starts at 7 and advances 5, so
    // the width is 12.
    const Quad z = QuadAt(*mesh, 1);
    EXPECT_EQ(std::vector<float>({z.left, z.top, z.right, z.bottom}),
              std::vector<float>({7, 0, 7, 0}));
    EXPECT_EQ(QuadAt(*mesh, 2).left, 7.0f);
    EXPECT_EQ(mesh->width, 12.0f);
    const render::Tile& undefined = font->GetGlyph('z');
    EXPECT_EQ(Edges(undefined.uv), Edges(math::Rect::Unit));
    EXPECT_FALSE(undefined.GetTexture());

    // A blank glyph keeps its advance but shows nothing of the bitmap.
    EXPECT_EQ(Edges(font->GetGlyph(' ').uv), Edges(math::Rect(0, 0, 0, 0)));
    EXPECT_EQ(font->GetTextWidth(" "), 7.0f);

    // Bytes above 127 are glyph codes of their own.
    EXPECT_EQ(Edges(font->GetGlyph('\xE9').uv),
              Edges(math::Rect(8 / 512.0f, 0, 12 / 512.0f, 6 / 512.0f)));
    // With no size attribute glyph pixels are divided by 512; the uv GetGlyph returns is not
    // mapped into the page, unlike the mesh's, and GetGlyphInfo returns the same uv.
    EXPECT_EQ(Edges(font->GetGlyphInfo('\xE9').uv), Edges(font->GetGlyph('\xE9').uv));
    EXPECT_EQ(font->GetGlyph('\xE9').GetTexture().get(), font->GetTexture());
    EXPECT_EQ(font->GetTextWidth("\xE9"), 5.0f);
}

TEST_F(FontBMFTest, TheLineHeightReachesTheLowestGlyphEdgeBelowTheTop) {
    core::ptr<FontBMF> font = Font(R"(
        <font filename="f.png">
          <char id="65" x="0" y="0" w="9" h="14" yoffset="4" xadvance="10"/>
          <char id="103" x="10" y="0" w="8" h="13" yoffset="8" xadvance="9"/>
          <char id="95" x="20" y="0" w="8" h="2" yoffset="20" xadvance="9"/>
        </font>)");
    // The line height is the largest yoffset plus height: A 4+14 = 18, g 8+13 = 21, underscore
    // 20+2 = 22; a font with no glyphs gets 0.
    EXPECT_EQ(font->GetLineHeight(), 22.0f);
    EXPECT_EQ(Font("<font filename=\"f.png\"/>")->GetLineHeight(), 0.0f);
}

// The first symbol, read like a char through its code, uses size 200, so 20/200 = 0.1; after
// common sets scaleW to 100, B gives 20/100 = 0.2.
TEST_F(FontBMFTest, TheBitmapSideInForceDividesEachGlyphAsItIsRead) {
    core::ptr<FontBMF> font = Font(R"(
        <font filename="f.png" size="200">
          <symbol code="65" x="0" y="0" w="20" h="20"/>
          <common scaleW="100" base="9"/>
          <char id="66" x="0" y="0" w="20" h="20"/>
          <symbol x="0" y="0" w="50" h="50"/>
        </font>)");
    EXPECT_EQ(Edges(font->GetGlyph('A').uv), Edges(math::Rect(0, 0, 0.1f, 0.1f)));
    EXPECT_EQ(Edges(font->GetGlyph('B').uv), Edges(math::Rect(0, 0, 0.2f, 0.2f)));
}

TEST_F(FontBMFTest, KerningFormsAndTheDefaultKerning) {
    core::ptr<FontBMF> font = Font(R"(
        <font filename="f.png" default_kerning="1">
          <char id="65" x="0" y="0" w="2" h="2" xadvance="10"/>
          <char id="66" x="0" y="0" w="2" h="2" xadvance="10"/>
          <char id="67" x="0" y="0" w="2" h="2" xadvance="10"/>
          <kerning code1="65" code2="66" value="-3" first="65" second="66" amount="-7"/>
          <kerning code1="66" code2="67"/>
          <kernings><pair first="67" second="65" amount="4"/><pair first="65"/></kernings>
        </font>)");
    // Each advance is 10 with no offset, so the pen reaches 10, 20, 30, 40. B uses the
    // code1/code2/value amount, 10-3 = 7; C's pair lacks amounts, so the default 1 gives 21; A
    // after C takes 4 from kernings, 34; the last A takes the default, 41. The width is the final
    // pen, 50, not the last right edge.
    core::ptr<TextMesh> mesh = font->CreateText("ABCAA", 0, math::Color(1, 1, 1, 1));
    EXPECT_EQ(QuadAt(*mesh, 0).left, 0.0f);   // the first glyph is never kerned
    EXPECT_EQ(QuadAt(*mesh, 1).left, 7.0f);   // code1/code2/value wins
    EXPECT_EQ(QuadAt(*mesh, 2).left, 21.0f);  // incomplete pair: the default
    EXPECT_EQ(QuadAt(*mesh, 3).left, 34.0f);  // from "kernings"
    EXPECT_EQ(QuadAt(*mesh, 4).left, 41.0f);  // unlisted: the default
    EXPECT_EQ(mesh->width, 50.0f);
}

TEST_F(FontBMFTest, TheBitmapComesFromTheFontFilesFolder) {
    testsupport::LogCapture log;
    core::ptr<FontBMF> font = Font(R"(<font filename="f.png"><char id="65"/></font>)");
    // The bitmap path is the definition's folder joined with its filename, and only that stream is
    // decoded.
    EXPECT_EQ(device_.decoded, std::vector<std::string>{"data/fonts/f.png"});
    EXPECT_NE(font->GetTexture(), nullptr);
    EXPECT_TRUE(log.Has("Loading font bitmap from: data/fonts/f.png"));
    EXPECT_TRUE(log.HasLineStarting("Font loaded in "));

    // A name without a folder names the bitmap alone.
    const std::string xml = R"(<font filename="g.png"/>)";
    dir_.Write("g.png", "bitmap bytes");
    // A stream name without a folder makes the bitmap name bare, so it is found in the working
    // folder, where g.png was written.
    auto* stream = new io::MemoryStream(xml.data(), static_cast<uint32_t>(xml.size()));
    stream->SetName("g.xml");
    core::ptr<FontBMF> bare(new FontBMF(core::ptr<io::IStream>(stream)));
    EXPECT_EQ(device_.decoded.back(), "g.png");
}

struct DamagedFont {
    const char* name;
    const char* xml;   // null: no font file at all
    const char* line;  // a line the log must show; null: no "Font loaded"
    bool glyph_read;   // the good glyph 'A' still measures 8
    // Whether the bitmap loaded; a zero size rejects every glyph yet still loads it.
    bool has_texture;
};

// Lets gtest show each parameter by its name field in failure messages.
void PrintTo(const DamagedFont& font, std::ostream* out) {
    *out << font.name;
}

class DamagedFontTest : public FontBMFTest, public ::testing::WithParamInterface<DamagedFont> {};

// A sound glyph 8 wide with xoffset 1 and xadvance 9, so "A" measures 9-1 = 8.
#define GOOD_A R"(<char id="65" x="0" y="0" w="8" h="8" xoffset="1" xadvance="9"/>)"

// Glyph codes and kerning codes of 256 or more, rects outside the bitmap and chars without an id
// are each skipped with an error while the rest loads; with no font element or no filename, no
// "Font loaded" line appears; a missing bitmap keeps the glyphs but leaves no texture.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFontTest,
    ::testing::Values(
        DamagedFont{"missing_file", nullptr, "Error: definition is empty", false, false},
        DamagedFont{"truncated", R"(<font filename="f.png"><chars><char id="65")",
                    "Error loading font: font : ", false, false},
        DamagedFont{"no_font_element", "<fnt filename=\"f.png\">" GOOD_A "</fnt>", nullptr, false,
                    false},
        DamagedFont{"no_filename", "<font>" GOOD_A "</font>", nullptr, false, false},
        DamagedFont{"code_out_of_range",
                    "<font filename=\"f.png\">" GOOD_A
                    "<char id=\"300\" x=\"0\" y=\"0\" w=\"2\" h=\"2\"/></font>",
                    "Error: font glyph code 300 is out of range, skipped", true, true},
        DamagedFont{"symbol_code_out_of_range",
                    "<font filename=\"f.png\">" GOOD_A "<symbol code=\"256\"/></font>",
                    "Error: font glyph code 256 is out of range, skipped", true, true},
        DamagedFont{"rect_outside_bitmap",
                    "<font filename=\"f.png\" size=\"100\">" GOOD_A
                    "<char id=\"66\" x=\"95\" y=\"0\" w=\"10\" h=\"10\" xadvance=\"4\"/></font>",
                    "Error: font glyph 66 lies outside the bitmap, skipped", true, true},
        DamagedFont{"negative_rect",
                    "<font filename=\"f.png\">" GOOD_A
                    "<char id=\"66\" x=\"-3\" y=\"0\" w=\"10\" h=\"10\"/></font>",
                    "Error: font glyph 66 lies outside the bitmap, skipped", true, true},
        DamagedFont{"bitmap_side_zero", "<font filename=\"f.png\" size=\"0\">" GOOD_A "</font>",
                    "Error: font glyph 65 lies outside the bitmap, skipped", false, true},
        DamagedFont{"kerning_code_out_of_range",
                    "<font filename=\"f.png\">" GOOD_A
                    "<kerning first=\"65\" second=\"300\" amount=\"1\"/></font>",
                    "Error: font kerning pair 65 300 is out of range, skipped", true, true},
        DamagedFont{"char_without_id",
                    "<font filename=\"f.png\">" GOOD_A "<char x=\"0\" w=\"2\"/></font>",
                    "Error: font character without an id skipped", true, true},
        DamagedFont{"missing_bitmap", "<font filename=\"none.png\">" GOOD_A "</font>",
                    "Error: font texture is not properly loaded", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedFontTest, IsLoggedAndKeepsWhatIsSound) {
    testsupport::LogCapture log;
    const DamagedFont& c = GetParam();
    core::ptr<FontBMF> font =
        c.xml == nullptr ? core::ptr<FontBMF>(
                               new FontBMF(io::Loader::Instance()->Load("data/fonts/missing.xml")))
                         : Font(c.xml);

    if (c.line != nullptr) {
        EXPECT_TRUE(log.HasLineStarting(c.line)) << c.line;
    } else {
        EXPECT_FALSE(log.HasLineStarting("Font loaded in "));
    }
    EXPECT_EQ(font->GetTextWidth("A"), c.glyph_read ? 8.0f : 0.0f);
    EXPECT_EQ(font->GetTextWidth("B"), 0.0f);  // never soundly defined
    EXPECT_EQ(font->GetTexture() != nullptr, c.has_texture);
    // A text in a damaged font still makes a mesh of the right size.
    core::ptr<TextMesh> mesh = font->CreateText("AB", 0, math::Color(1, 1, 1, 1));
    // Two glyphs, defined or not, give twelve vertices in every case.
    EXPECT_EQ(mesh->vertices->GetCount(), 12);
}

}  // namespace
