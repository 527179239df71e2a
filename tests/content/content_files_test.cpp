/*
 * Checks the repository's data against the engine that reads it. Board and level-view resources
 * must load with no unexpected log line and no missing file. Every sprite state and effect must
 * play and draw, and ball sprites must carry the states the board switches to. Tile maps and
 * pictures must resolve, and every file a description names must exist. Tests use the ContentTest
 * fixture, read the log captured during the test and advance the scripted clock between updates.
 */
#include <gmock/gmock.h>
#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/content_fixture.h"
#include "core/ptr.h"
#include "effects/effect.h"
#include "effects/sprite.h"
#include "io/loader.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "lumo/level_view.h"
#include "lumo/level_view_resources.h"
#include "render/bitmap.h"
#include "render/tile.h"
#include "render/tile_map.h"

namespace contenttest {

namespace {

using testing::IsEmpty;

// Sprite files the level loading and the refill name for every kind of ball.
std::vector<std::string> BallSpriteFiles() {
    // Eight plain balls, ball0 to ball7, come first, then the specials, each as
    // data/sprites/<name>.xml.
    std::vector<std::string> files;
    for (int n = 0; n < 8; ++n) {
        files.push_back("data/sprites/ball" + std::to_string(n) + ".xml");
    }
    for (const char* name :
         {"token", "token5", "token10", "badball", "remove_row", "remove_col", "remove_cross",
          "remove_block", "remove_color", "remove_diag_left", "remove_diag_right",
          "remove_diag_cross", "addtime", "replater", "makebadballs"}) {
        files.push_back(std::string("data/sprites/") + name + ".xml");
    }
    return files;
}

TEST_F(ContentTest, BoardResourcesLoadEveryTemplateWithoutAComplaint) {
    lumo::Board::LoadResources();

    EXPECT_THAT(UnexpectedLogLines(), IsEmpty());
    EXPECT_THAT(MissingLoads(), IsEmpty());
    const lumo::BoardResources& resources = lumo::BoardResources::Get();
    EXPECT_TRUE(resources.lock_tile.GetTexture()) << "the lock tile has no picture";
    for (const core::ptr<game::Sprite>& highlight : {resources.highlight, resources.highlight2}) {
        ASSERT_TRUE(highlight);
        EXPECT_FALSE(highlight->GetStates().empty());
    }
    // Every effect file the board asked for holds a tree that does something.
    for (const std::string& line : log_.Lines()) {
        // rfind at 0 tests the prefix, and substr(6) drops "LOAD: " to leave the data/effects/...
        // name the board loaded.
        if (line.rfind("LOAD: data/effects/", 0) == 0) {
            const core::ptr<effects::Effect> effect = resources.Effect(line.substr(6));
            ASSERT_TRUE(effect) << line;
            EXPECT_FALSE(effect->GetChildren().empty()) << line;
        }
    }
}

TEST_F(ContentTest, TheLevelViewFindsEveryPictureItDraws) {
    lumo::LevelViewResources& resources = lumo::LevelViewResources::Get();
    // Reset before and after, since the resources are one shared object that an earlier Preload
    // may have filled, which would hide a picture this run fails to find.
    resources = lumo::LevelViewResources();
    lumo::LevelView::Preload();

    // Preload logs one line of its own, so exactly that line is expected beyond the loaders'
    // progress lines.
    EXPECT_EQ(std::vector<std::string>{"LevelView::Preload"}, UnexpectedLogLines());
    EXPECT_THAT(MissingLoads(), IsEmpty());
    EXPECT_TRUE(resources.board_image);
    // Takes any indexable collection; each entry must be set, and a failure names its index.
    auto expect_every = [](const auto& pictures, const char* what) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_TRUE(pictures[i]) << what << " " << i;
        }
    };
    expect_every(resources.plate_images, "plate");
    expect_every(resources.plate_overlay_images, "plate overlay");
    expect_every(resources.frame_images, "frame tile");
    resources = lumo::LevelViewResources();
}

TEST_F(ContentTest, EverySpriteStateDrawsItsPictures) {
    const std::vector<std::string> files = FilesIn("data/sprites");
    // Every ball sprite the board names must be among the shipped files before any state is
    // checked.
    for (const std::string& file : BallSpriteFiles()) {
        EXPECT_TRUE(std::find(files.begin(), files.end(), file) != files.end()) << file;
    }
    for (const std::string& file : files) {
        const game::Sprite sprite(file);
        const std::set<std::string> states = AttributesIn(file, "animation", "name");
        // The sprite must load as many states as the file has distinct animation names; the set
        // merges repeated names.
        EXPECT_EQ(sprite.GetStates().size(), states.size()) << file;
        for (const std::string& state : states) {
            const core::ptr<game::Sprite> copy(sprite.Clone());
            copy->SetState(state);
            // Advances add up: 0, then 100, then 400 ms, so each state is drawn at 0, 100 and 500
            // ms after the last test time.
            for (uint32_t ms : {0u, 100u, 400u}) {
                Advance(ms);
                // The count must rise at each of those moments, so a state that shows no textured
                // tile at any one of them fails.
                const int before = device_.textured_tile_draws;
                copy->Update();
                copy->Draw();
                EXPECT_GT(device_.textured_tile_draws, before) << file << " " << state;
            }
        }
    }
    EXPECT_THAT(UnexpectedLogLines(), IsEmpty());
    EXPECT_THAT(MissingLoads(), IsEmpty());
}

// The board and its balls switch sprites to these states by name; a state
// missing from a file silently shows nothing new.
TEST_F(ContentTest, BallSpritesHaveTheStatesTheBoardPlays) {
    const std::set<std::string> ball_states = {"default",   "over",   "mouse_over",
                                               "lightwave", "random", "inserting"};
    for (const std::string& file : BallSpriteFiles()) {
        const std::set<std::string> states = AttributesIn(file, "animation", "name");
        // remove_color carries per-colour states, default_1 to default_8 and over_1 to over_8, in
        // place of the common set; only their presence is checked.
        if (file == "data/sprites/remove_color.xml") {
            for (int colour = 1; colour <= 8; ++colour) {
                EXPECT_TRUE(states.count("default_" + std::to_string(colour))) << colour;
                EXPECT_TRUE(states.count("over_" + std::to_string(colour))) << colour;
            }
        } else {
            // Compared as sets, so a missing or an extra state fails.
            EXPECT_EQ(states, ball_states) << file;
        }
    }
}

TEST_F(ContentTest, EveryEffectPlaysWithoutAComplaint) {
    for (const std::string& file : FilesIn("data/effects")) {
        const core::ptr<effects::Effect> effect = effects::Effect::FromFile(file);
        ASSERT_TRUE(effect) << file;
        EXPECT_FALSE(effect->GetChildren().empty()) << file;
        // The copy carries the text 120 and is the one started; the loaded template is left as it
        // is.
        core::ptr<effects::Effect> copy(effect->CloneWithText("120"));
        copy->SetPosition(math::Vector2(300, 200));
        copy->Start(false);
        // At most eight 40 ms frames, 320 ms in all, stopping early once the effect dies; any
        // complaint shows in the log.
        for (int frame = 0; frame < 8 && copy->IsAlive(); ++frame) {
            Advance(40);
            copy->Update();
            copy->Draw();
        }
    }
    EXPECT_THAT(UnexpectedLogLines(), IsEmpty());
    EXPECT_THAT(MissingLoads(), IsEmpty());
}

// The numbers of a click and of the time bonus are the text their copies
// are given; a template without a font or a colour would show nothing.
TEST_F(ContentTest, ScoreEffectsShowTheirNumber) {
    for (const char* file : {"data/effects/score.xml", "data/effects/bonus_score.xml"}) {
        const core::ptr<effects::Effect> effect = effects::Effect::FromFile(file);
        core::ptr<effects::Effect> copy(effect->CloneWithText("250"));
        copy->Start(false);
        Advance(40);
        copy->Update();
        // A number drawn as text shows up as a textured vertex-buffer draw, which adds one to this
        // count.
        const int before = device_.textured_buffer_draws;
        copy->Draw();
        EXPECT_GT(device_.textured_buffer_draws, before) << file;
    }
}

TEST_F(ContentTest, EveryTileOfTheBoardMapHasItsPicture) {
    const std::string file = "data/tilemaps/board.xml";
    const render::TileMap map(file);
    const std::set<std::string> names = AttributesIn(file, "tile", "name");
    // Each tile name the board uses must appear in the map file, and each name in the file must
    // resolve to a tile with a texture.
    for (const char* name : lumo::kBoardTileNames) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    for (const std::string& name : names) {
        const core::ptr<render::Tile> tile = map.Find(name);
        ASSERT_TRUE(tile) << name;
        EXPECT_TRUE(tile->GetTexture()) << name;
    }
    EXPECT_THAT(UnexpectedLogLines(), IsEmpty());
    EXPECT_THAT(MissingLoads(), IsEmpty());
}

// Every picture the game shows decodes, and fits a texture page with the
// one-texel border the page gives it.
TEST_F(ContentTest, EveryPictureDecodesAndFitsATexturePage) {
    for (const std::string& file : FilesIn("data/gfx")) {
        const std::string extension = std::filesystem::path(file).extension().string();
        if (extension == ".png" || extension == ".jpg") {
            // 1022 is the largest picture a page holds once its one-texel border is added, the
            // same limit as kLargestPicture in the archive test.
            EXPECT_TRUE(render::Bitmap(io::Loader::Instance()->Load(file), 1022).IsLoaded()) << file;
        }
    }
}

// Every picture, sound and font a description names is a file of data/.
TEST_F(ContentTest, EveryNamedFileExists) {
    // Descriptions come from effects, sprites and tilemaps; texture and sprite names are paths
    // from the repository root, while sample and font names lie under data/sfx and data/fonts.
    std::vector<std::string> files = FilesIn("data/effects");
    for (const char* folder : {"data/sprites", "data/tilemaps"}) {
        const std::vector<std::string> more = FilesIn(folder);
        files.insert(files.end(), more.begin(), more.end());
    }
    for (const std::string& file : files) {
        for (const char* tag : {"frame", "image", "particle_system", "tile"}) {
            for (const std::string& texture : AttributesIn(file, tag, "texture")) {
                // Checked on the filesystem rather than through the loader, relative to the
                // working folder the fixture sets.
                EXPECT_TRUE(std::filesystem::is_regular_file(texture)) << file << ": " << texture;
            }
        }
        for (const std::string& sample : AttributesIn(file, "sound", "sample")) {
            EXPECT_TRUE(std::filesystem::is_regular_file("data/sfx/" + sample)) << file;
        }
        for (const std::string& font : AttributesIn(file, "text", "font")) {
            EXPECT_TRUE(std::filesystem::is_regular_file("data/fonts/" + font)) << file;
        }
        for (const std::string& sprite : AttributesIn(file, "sprite", "filename")) {
            EXPECT_TRUE(std::filesystem::is_regular_file(sprite)) << file;
        }
    }
}

}  // namespace

}  // namespace contenttest
