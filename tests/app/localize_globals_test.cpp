/*
 * Checks the script global localize against a message file loaded into the localization singleton.
 * A known key gives its message with the XML entity decoded. An unknown key comes back as itself,
 * and a non-string key raises TypeError.
 */
#include <gtest/gtest.h>

#include "app_script_test.h"
#include "i18n/localization.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

using LocalizeGlobalsTest = apptest::AppScriptTest;

TEST_F(LocalizeGlobalsTest, MessagesComeFromTheLanguageAndUnknownKeysStandForThemselves) {
    testsupport::TempDir dir;
    dir.Write("data/i18n/test.xml",
              "<localization><messages>"
              "<m key=\"localize_hello\" msg=\"Hallo &amp; willkommen\"/>"
              "</messages></localization>");
    testsupport::WorkingFolder folder(dir.Path());
    // The relative path resolves inside the temporary folder because the working folder was
    // switched just before.
    core::Localization::Instance()->Load("data/i18n/test.xml");

    EXPECT_EQ(Inspect("localize('localize_hello')"), "\"Hallo & willkommen\"");
    EXPECT_EQ(Inspect("localize('localize_unknown')"), "\"localize_unknown\"");
    EXPECT_EQ(Raised("localize(3)"), "TypeError");
}

}  // namespace
