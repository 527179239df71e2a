#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ptr.h"
#include "io/file.h"
#include "io/pak_file.h"
#include "play_fixture.h"

namespace {

// The game as the build leaves it for a player: its folder holds the
// archive and the icon, and every screen, script, picture, sound and level
// must come out of the archive.
class PackedPlayTest : public apptest::PlayTest {
protected:
    PackedPlayTest() : PlayTest(QUILL_DATA_PAK) {}

    // Every file the game asked its loader for came out of the archive: a
    // name missing there leaves a screen, a picture or a sound quietly empty,
    // with no other line in the log.
    void ExpectEveryLoadFromTheArchive() const {
        io::PakFile archive;
        ASSERT_TRUE(archive.Open(
            core::ptr<io::IStream>(new io::File("data.pak", io::File::kRead)), false));
        const std::string load = "LOAD: ";
        bool any = false;
        for (const std::string& line : log_.Lines()) {
            if (line.rfind(load, 0) != 0) {
                continue;
            }
            any = true;
            const std::string name = line.substr(load.size());
            if (name != "data.pak") {  // the archive itself, from the game's folder
                EXPECT_TRUE(archive.OpenEntry(name)) << name << " is not in data.pak";
            }
        }
        EXPECT_TRUE(any) << "the log names no file the game loaded";
    }
};

TEST_F(PackedPlayTest, ANewPlayerWinsTheFirstLevelWithOnlyTheArchiveBesideTheGame) {
    ASSERT_FALSE(std::filesystem::exists("data")) << "the game's folder holds a data/ folder";
    ASSERT_TRUE(std::filesystem::exists("data.pak"));
    RunGame([&] {
        ReachTheMapAsANewPlayer("Mara");
        if (HasFatalFailure()) {
            return;
        }
        WinTheFirstLevel();
        if (HasFatalFailure()) {
            return;
        }
        Open("won/answers/map", "data/gui/map2.xml");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(IsEnabled(Stone("level", 2))) << "open after the first win";
        QuitThrough("menu");
    });
    ExpectNoTroubleInTheLog();
    ExpectEveryLoadFromTheArchive();
}

}  // namespace
