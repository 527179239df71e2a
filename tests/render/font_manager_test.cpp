/*
 * Tests the font registry, with a FontDevice installed as the render implementation and a
 * temporary data folder as the working folder. SetUp writes a one-character bitmap font
 * definition, a file under its texture name and a non-XML font file, then points the registry at
 * data/fonts/. Each Get result is kept under the name asked for, so a repeat Get returns the same
 * object and logs nothing. A localization file can map the name asked for to a different file, and
 * a missing file yields an empty font. Names that do not end in lowercase ".xml" give a null font
 * that is still kept. TearDown destroys every singleton the tests touch, so no cached font or
 * loaded file reaches the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "font_device.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

// The font registry over font files in a temporary data folder.
namespace {

using render::FontManager;

// Counts whole lines equal to `line`, so a log line that only contains the text does not count.
long CountLines(const testsupport::LogCapture& log, const std::string& line) {
    return std::count(log.Lines().begin(), log.Lines().end(), line);
}

class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before any font loads, so the texture a font asks for comes from the test
        // device.
        render::Render::Instance()->SetImplementation(&device_);
        dir_.Write("data/fonts/sans.xml",
                   R"(<font filename="sans.png"><char id="65" w="4" h="4" xadvance="5"/></font>)");
        // The contents are not an image; the tests only check that the font got a texture object.
        dir_.Write("data/fonts/sans.png", "bitmap bytes");
        dir_.Write("data/fonts/sans.ttf", "not a bitmap font");
        FontManager::Instance()->SetFolder("data/fonts/");
    }
    // Destroys the singletons that hold fonts, textures, translations and parsed files, so every
    // test starts with empty caches.
    void TearDown() override {
        FontManager::Destroy();
        render::TextureManager::Destroy();
        render::Render::Destroy();
        core::Localization::Destroy();
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
    }

    static core::ptr<render::IFont> Get(const std::string& name) {
        return FontManager::Instance()->Get(name);
    }

    testsupport::TempDir dir_;
    // Declared after dir_, so it is built once the temporary folder exists and destroyed before
    // that folder is removed.
    testsupport::WorkingFolder folder_{dir_.Path()};
    rendertest::FontDevice device_;
};

TEST_F(FontManagerTest, TheLanguagesReplacementIsLoadedAndKeptUnderTheNameAskedFor) {
    dir_.Write("data/i18n/xx.xml", R"(<localization><fonts>
        <font key="title.xml" name="sans.xml"/></fonts></localization>)");
    // Maps the key "title.xml" to the file "sans.xml".
    core::Localization::Instance()->Load("data/i18n/xx.xml");

    testsupport::LogCapture log;
    // Loads sans.xml through the mapping, yet keeps the result under "title.xml", which the later
    // Get relies on.
    core::ptr<render::IFont> font = Get("title.xml");
    ASSERT_TRUE(font);
    EXPECT_NE(font->GetTexture(), nullptr);
    EXPECT_EQ(font->GetTextWidth("A"), 5.0f);
    EXPECT_EQ(CountLines(log, "Loading font sans.xml"), 1);
    EXPECT_EQ(CountLines(log, "LOAD: data/fonts/sans.xml"), 1);

    const size_t lines = log.Lines().size();
    // The second Get is answered from the cache: it returns the same pointer and adds no log line.
    EXPECT_EQ(Get("title.xml").get(), font.get());
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(FontManagerTest, AMissingFontIsAnEmptyFontKeptSoItIsNotLookedForAgain) {
    testsupport::LogCapture log;
    core::ptr<render::IFont> font = Get("gone.xml");
    // A file that is not there still gives a non-null font, with no texture and zero width.
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GetTexture(), nullptr);
    EXPECT_EQ(font->GetTextWidth("A"), 0.0f);
    EXPECT_EQ(CountLines(log, "Error: definition is empty"), 1);

    const size_t lines = log.Lines().size();
    EXPECT_EQ(Get("gone.xml").get(), font.get());
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(FontManagerTest, OnlyNamesEndingInXmlAreBitmapFonts) {
    // "sans.XML" shows the suffix check is case-sensitive; "xml" and "" have no ".xml" suffix at
    // all.
    for (const char* name : {"sans.ttf", "sans.XML", "xml", ""}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(Get(name)) << name;
        // The file is opened either way.
        EXPECT_EQ(CountLines(log, std::string("LOAD: data/fonts/") + name), 1) << name;
    }
    testsupport::LogCapture log;
    // The null result for sans.ttf was kept by the loop, so this Get neither opens the file nor
    // logs anything.
    EXPECT_FALSE(Get("sans.ttf"));
    EXPECT_TRUE(log.Lines().empty());  // kept, empty as it is
}

TEST_F(FontManagerTest, ANewFolderServesOnlyLaterLoads) {
    core::ptr<render::IFont> before = Get("sans.xml");
    // Changing the folder does not drop fonts already loaded, so sans.xml is still the earlier
    // object.
    FontManager::Instance()->SetFolder("data/other/");
    EXPECT_EQ(Get("sans.xml").get(), before.get());

    testsupport::LogCapture log;
    // other.xml does not exist; only the path it was looked for under is checked.
    Get("other.xml");
    EXPECT_EQ(CountLines(log, "LOAD: data/other/other.xml"), 1);
}

}  // namespace
