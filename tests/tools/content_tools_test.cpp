/*
 * Runs each content tool twice into fresh folders. It checks that both runs give the same bytes
 * and that every file made equals the file of the same name under the source tree's data folder.
 * It also checks that each tool fails when its output path is a regular file, and that the art
 * tool's icon matches the committed qm.png. Output trees are compared as maps from slash-separated
 * relative paths to file bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;  // relative path -> bytes

// A file that cannot be opened reads as an empty string, so a missing committed file differs from
// any non-empty output.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Tree ReadTree(const std::string& root) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // generic_string gives '/' separators, so keys take the same form as the sample names,
            // such as "gfx/mouse/cursor1.png".
            tree[fs::relative(entry.path(), root).generic_string()] = ReadBytes(entry.path());
        }
    }
    return tree;
}

Tree RunTool(const std::string& tool, const std::string& out) {
    // Both paths are quoted so a folder with spaces still reaches the tool as one argument.
    std::string command = "\"" + tool + "\" \"" + out + "\"";
    // EXPECT rather than ASSERT, so the output tree is still read and compared after a failed run.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadTree(out);
}

struct ContentTool {
    const char* program;
    const char* sample;  // one file the game loads by this name
};

// Lets gtest print a parameter as its program path.
void PrintTo(const ContentTool& tool, std::ostream* out) {
    *out << tool.program;
}

class ContentToolTest : public ::testing::TestWithParam<ContentTool> {};

// Two runs must give the same bytes, and the committed data must be what the
// tool makes now, so nobody edits data by hand or forgets to regenerate it.
TEST_P(ContentToolTest, MakesTheCommittedDataByteForByte) {
    testsupport::TempDir first, second;
    Tree made = RunTool(GetParam().program, first.Path());
    // The sample file guards against a tool that makes nothing, which would otherwise pass both
    // comparisons.
    ASSERT_TRUE(made.count(GetParam().sample)) << GetParam().sample;
    EXPECT_TRUE(made == RunTool(GetParam().program, second.Path())) << "two runs differ";

    const char* source = std::getenv("QUILL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // Only files the tool makes are checked. Committed files it no longer makes are not looked at.
    for (const auto& [name, bytes] : made) {
        EXPECT_TRUE(ReadBytes(fs::path(source) / "data" / name) == bytes)
            << "data/" << name << " differs from a fresh run; run `make content`";
    }
}

TEST_P(ContentToolTest, RefusesAFolderItCannotWrite) {
    testsupport::TempDir dir;
    // A regular file sits where the tool must create its output folder, so a tool that writes
    // correctly has to fail here.
    dir.Write("blocker", "a file where a folder must go");
    std::string command =
        "\"" + std::string(GetParam().program) + "\" \"" + dir.File("blocker") + "\" 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

TEST(ArtToolTest, DrawsTheCommittedWindowIcon) {
    testsupport::TempDir dir;
    // The art tool is given a data folder and a separate icon path, and only the icon is compared
    // here.
    const std::string command = std::string("\"") + QUILL_ART_TOOL + "\" \"" + dir.File("data") +
                                "\" \"" + dir.File("qm.png") + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(ReadBytes(fs::path(source) / "qm.png") == ReadBytes(dir.File("qm.png")))
        << "qm.png differs from a fresh run; run `make content`";
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ContentToolTest,
    ::testing::Values(ContentTool{QUILL_ART_TOOL, "gfx/mouse/cursor1.png"},
                      ContentTool{QUILL_SFX_TOOL, "music/calm_loop.ogg"},
                      ContentTool{QUILL_FONTS_TOOL, "fonts/sans_20.xml"},
                      ContentTool{QUILL_LEVELS_TOOL, "levels.xml"},
                      ContentTool{QUILL_CONTENT_XML_TOOL, "effects/score.xml"}),
    [](const auto& info) { return fs::path(info.param.program).filename().string(); });

}  // namespace
