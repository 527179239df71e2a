/*
 * Tests the localization tables of messages, font names and texture names loaded from XML language
 * files, and how each lookup falls back to the asked key. Each test writes its files into a
 * temporary data folder, loads them while a LogCapture is active and compares the log lines that
 * come after the loader's own. TearDown destroys the Localization singleton, so the next Instance
 * call builds new tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/localization.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using core::Localization;

// The loader names every file it opens in the log first.
std::vector<std::string> AfterLoaderLine(const std::vector<std::string>& lines) {
    // rfind at position 0 tests for a prefix; only a first line that is the loader's is dropped.
    if (!lines.empty() && lines[0].rfind("LOAD: ", 0) == 0) {
        return std::vector<std::string>(lines.begin() + 1, lines.end());
    }
    return lines;
}

// Language files come from a temporary data folder; every test starts with
// empty tables and an empty document cache.
class LocalizationTest : public testsupport::LoaderFolderTest {
protected:
    void TearDown() override {
        Localization::Destroy();
        LoaderFolderTest::TearDown();
    }

    // Writes a language file and loads it, returning the log lines after the
    // loader's own.
    std::vector<std::string> LoadFile(const std::string& name, const std::string& text) {
        dir_.Write(name, text);
        // The capture covers only this load, so earlier log lines do not count.
        testsupport::LogCapture log;
        Localization::Instance()->Load(name);
        return AfterLoaderLine(log.Lines());
    }
};

// Entries without key or msg, a font entry given msg instead of name, and everything under notes
// are not used. The second messages section is read too, so its quit overrides the first.
const char kGerman[] = R"(<?xml version="1.0"?>
<localization>
  <messages>
    <m key="play" msg="Spielen"/>
    <m key=" lead" msg="never found"/>
    <m key="&#9;tab" msg="with tab"/>
    <m key="quit" msg="Ende"/>
    <m key="half"/>
    <m msg="no key"/>
  </messages>
  <fonts>
    <f key="main" name="main_de"/>
    <f key="title" msg="wrong attribute"/>
  </fonts>
  <textures>
    <t key="data/gfx/logo.png" name="data/gfx/de/logo.png"/>
  </textures>
  <notes><m key="play" msg="ignored section"/></notes>
  <messages>
    <m key="quit" msg="Beenden"/>
  </messages>
</localization>
)";

TEST_F(LocalizationTest, LookupsTrimOnlyBlanksOfTheAskedMessageKey) {
    EXPECT_EQ(LoadFile("data/i18n/de.xml", kGerman),
              std::vector<std::string>{"localization successfully loaded"});
    Localization* tables = Localization::Instance();
    struct Case {
        const char* key;
        const char* text;
    };
    // Asked message keys lose only their spaces, so " play" and "play  " find play, while "\tplay"
    // misses. Stored keys keep theirs: the entry " lead" is never found, and "\ttab" finds the tab
    // entry. Lookup is case-sensitive, and a miss returns the argument exactly as given.
    const Case cases[] = {
        {"play", "Spielen"},        {" play", "Spielen"},
        {"play  ", "Spielen"},      {"Play", "Play"},
        {" missing ", " missing "}, {"lead", "lead"},
        {" lead", " lead"},  // stored untrimmed, asked key trimmed: never found
        {"\ttab", "with tab"},      {"tab", "tab"},
        {"\tplay", "\tplay"},       {"quit", "Beenden"},
        {"half", "half"},           {"no key", "no key"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tables->GetMessage(c.key), c.text) << "key '" << c.key << "'";
    }
}

TEST_F(LocalizationTest, FontAndTextureNamesMapExactly) {
    LoadFile("data/i18n/de.xml", kGerman);
    Localization* tables = Localization::Instance();
    EXPECT_EQ(tables->MapFont("main"), "main_de");
    // Font and texture names are not trimmed.
    EXPECT_EQ(tables->MapFont("main "), "main ");
    EXPECT_EQ(tables->MapFont("title"), "title");  // its entry had msg, not name
    EXPECT_EQ(tables->MapTexture("data/gfx/logo.png"), "data/gfx/de/logo.png");
    EXPECT_EQ(tables->MapTexture("data/gfx/other.png"), "data/gfx/other.png");
    // Each table is separate: a font key does not map as a texture.
    EXPECT_EQ(tables->MapTexture("main"), "main");
}

TEST_F(LocalizationTest, BeforeAnyFileEveryLookupAnswersItsArgument) {
    Localization* tables = Localization::Instance();
    EXPECT_EQ(tables->GetMessage(" play "), " play ");
    EXPECT_EQ(tables->MapFont("main"), "main");
    EXPECT_EQ(tables->MapTexture("a.png"), "a.png");
}

TEST_F(LocalizationTest, LaterFilesAddAndOverride) {
    LoadFile("data/i18n/de.xml", kGerman);
    LoadFile("data/i18n/extra.xml",
             "<localization><messages><m key=\"play\" msg=\"Los\"/>"
             "<m key=\"new\" msg=\"Neu\"/></messages></localization>");
    Localization* tables = Localization::Instance();
    EXPECT_EQ(tables->GetMessage("play"), "Los");
    EXPECT_EQ(tables->GetMessage("new"), "Neu");
    // Entries from the first file that the second does not name stay as they were.
    EXPECT_EQ(tables->GetMessage("quit"), "Beenden");
}

TEST_F(LocalizationTest, BrokenFilesAreLoggedAndLeaveTheTables) {
    LoadFile("data/i18n/de.xml", kGerman);
    testsupport::LogCapture log;
    Localization::Instance()->Load("data/i18n/missing.xml");
    EXPECT_EQ(AfterLoaderLine(log.Lines()),
              std::vector<std::string>{"Can't load data/i18n/missing.xml"});

    testsupport::LogCapture broken_log;
    dir_.Write("data/i18n/broken.xml", "<localization><messages>");
    Localization::Instance()->Load("data/i18n/broken.xml");
    const std::vector<std::string> lines = AfterLoaderLine(broken_log.Lines());
    ASSERT_EQ(lines.size(), 1u);
    // After the fixed prefix comes the parser's own message, so only the start is compared.
    EXPECT_EQ(lines[0].rfind("Error loading gui: data/i18n/broken.xml : ", 0), 0u) << lines[0];
    // Neither failed load removed or changed what the first file loaded.
    EXPECT_EQ(Localization::Instance()->GetMessage("play"), "Spielen");
}

TEST_F(LocalizationTest, ARootBelowAnotherElementIsNotFound) {
    // The localization element must be the document's root; nested one level down, nothing is
    // loaded and nothing is logged after the loader's line.
    EXPECT_TRUE(LoadFile("data/i18n/nested.xml",
                         "<root><localization><messages><m key=\"play\" msg=\"Spielen\"/>"
                         "</messages></localization></root>")
                    .empty());
    EXPECT_EQ(Localization::Instance()->GetMessage("play"), "play");
}

}  // namespace
