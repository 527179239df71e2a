/*
 * Runs the game's loader against the packed data.pak in a folder with no data/ folder. It checks
 * that the archive holds each repository data file byte for byte, and that levels, pictures,
 * sounds and every XML description load through it. The fixture's members build the packed game
 * first and then a WorkingFolder from its path. SetUp adds a PakFileSource to the loader
 * singleton, and TearDown destroys the XML cache and then the loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/device_sdl.h"
#include "io/loader.h"
#include "io/pak_file_source.h"
#include "io/whole_stream.h"
#include "io/xml_document_cache.h"
#include "lumo/level_set.h"
#include "render/bitmap.h"
#include "support/packed_game.h"
#include "support/scoped_env.h"
#include "support/source_dir.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

// The largest image a texture page holds, with its one-texel border.
constexpr int32_t kLargestPicture = 1022;

// Every file of the repository's data/, by the name the game loads it by.
std::vector<std::string> ShippedFiles() {
    std::vector<std::string> names;
    // Names are made relative to the source root, not to data/, so they keep their data/ prefix
    // (data/sfx/pop1.ogg); generic_string gives forward slashes.
    const fs::path root(testsupport::SourceDir());
    for (const auto& entry : fs::recursive_directory_iterator(root / "data")) {
        if (entry.is_regular_file()) {
            names.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    return names;
}

std::string SourceBytes(const std::string& name) {
    // Read in binary so the bytes compare as stored; a file that fails to open gives an empty
    // string.
    std::ifstream in(fs::path(testsupport::SourceDir()) / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The game started from the folder the build packs for a player, holding
// data.pak and no data/ folder: its loader, with the sources the start-up
// gives it, finds every file in the archive.
class ShippedArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        // Stops if the packed game could not be built, and proves no loose data/ folder sits
        // beside it, so any file found must come from the archive.
        ASSERT_EQ(game_.Error(), "");
        ASSERT_FALSE(fs::exists(game_.File("data")));
        io::Loader::Instance()->AddSource(
            core::ptr<io::Loader::Source>(new io::PakFileSource("data.pak")));
    }
    void TearDown() override {
        io::XmlDocumentCache::Destroy();
        io::Loader::Destroy();
    }

    // Declared before folder_, so the game exists before folder_ is built from its path.
    testsupport::PackedGame game_{QUILL_DATA_PAK};
    testsupport::WorkingFolder folder_{game_.Path()};
};

TEST_F(ShippedArchiveTest, HoldsEveryDataFileAsItIs) {
    const std::vector<std::string> files = ShippedFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& name : files) {
        const core::ptr<io::IStream> stream = io::Loader::Instance()->Load(name);
        ASSERT_TRUE(stream) << name << " is not in data.pak; build the data_pak target";
        // Compared with == inside EXPECT_TRUE rather than EXPECT_EQ, so a mismatch reports the
        // name and not the two files' whole bytes.
        EXPECT_TRUE(io::ReadWholeStream(stream) == SourceBytes(name))
            << name << " differs from data/; build the data_pak target";
    }
}

TEST_F(ShippedArchiveTest, TheLevelSetLoadsThroughIt) {
    lumo::LevelSet* levels = lumo::LevelSet::Instance();
    levels->Load("data/levels.xml");
    EXPECT_EQ(levels->GetLevelCount(), 24u);
    EXPECT_EQ(levels->GetEpisodes().size(), 4u);
    lumo::LevelSet::Destroy();
}

TEST_F(ShippedArchiveTest, PicturesDecodeThroughItAndFitATexturePage) {
    const struct {
        const char* name;
        int32_t width, height;
    } pictures[] = {{"data/gfx/balls/ball1.png", 224, 168},
                    {"data/gfx/backgrounds/walps/04_wp_x1280b.jpg", 960, 800},
                    {"data/gfx/gallery/starfall_summit.jpg", 960, 800},
                    {"data/gfx/garden/garden3_back.jpg", 840, 640},
                    {"data/gfx/jigsaw_border_start.png", 96, 96}};
    for (const auto& picture : pictures) {
        // The decoded size includes the one-texel border: the 224 by 168 ball picture must report
        // 226 by 170, with kLargestPicture passed as the largest size.
        const render::Bitmap bitmap(io::Loader::Instance()->Load(picture.name), kLargestPicture);
        ASSERT_TRUE(bitmap.IsLoaded()) << picture.name;
        EXPECT_EQ(bitmap.GetWidth(), picture.width + 2) << picture.name;
        EXPECT_EQ(bitmap.GetHeight(), picture.height + 2) << picture.name;
    }
}

TEST_F(ShippedArchiveTest, SoundsAndMusicDecodeThroughIt) {
    // The dummy SDL driver gives the device an output with no sound hardware, for this test's
    // scope only.
    testsupport::ScopedEnv silent("SDL_AUDIODRIVER", "dummy");
    audio::DeviceSDL device;
    ASSERT_TRUE(device.HasOutput());
    for (const char* name : {"data/sfx/pop1.ogg", "data/sfx/wow3.ogg"}) {
        EXPECT_TRUE(device.LoadSample(io::Loader::Instance()->Load(name))) << name;
    }
    for (const char* name : {"data/music/calm_loop.ogg", "data/music/garden_loop.ogg"}) {
        EXPECT_TRUE(device.LoadMusic(io::Loader::Instance()->Load(name))) << name;
    }
}

// The screens, once the game has them, among every description.
TEST_F(ShippedArchiveTest, EveryDescriptionParsesThroughIt) {
    for (const std::string& name : ShippedFiles()) {
        // Only .xml files are descriptions; each comes from the XML document cache and must show
        // no parse error.
        if (fs::path(name).extension() != ".xml") {
            continue;
        }
        const core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
        ASSERT_TRUE(document) << name;
        EXPECT_FALSE(document->Error()) << name << ": " << document->ErrorDesc();
    }
}

}  // namespace
