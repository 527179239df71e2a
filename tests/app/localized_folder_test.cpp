/*
 * Checks app::LocalizedFolderPrefix. A plain relative folder setting gains exactly one trailing
 * slash. An absolute path, a path led by backslashes, or any path with a parent step gives an
 * empty prefix.
 */
#include "app/localized_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

TEST(LocalizedFolderTest, OnlyAPlainRelativeFolderBecomesAPrefix) {
    struct Case {
        const char* setting;
        const char* prefix;
    };
    const Case cases[] = {
        {"", ""},
        {"de", "de/"},
        {"de/", "de/"},
        {"lang/de", "lang/de/"},
        {"./de", "./de/"},
        {"/etc", ""},
        {"\\share\\scripts", ""},
        {"..", ""},
        {"../other_game", ""},
        {"de/../../home", ""},
        {"de\\..\\..", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setting);
        testsupport::LogCapture log;
        EXPECT_EQ(app::LocalizedFolderPrefix(test.setting), test.prefix);
        // A non-empty setting that yields no prefix counts as refused, and each refusal writes
        // exactly one log line; empty and accepted settings log nothing.
        const bool refused = test.setting[0] != '\0' && test.prefix[0] == '\0';
        EXPECT_EQ(log.Lines().size(), refused ? 1u : 0u);
    }
}

}  // namespace
