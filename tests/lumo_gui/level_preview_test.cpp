// Level previews on a map screen: each shows its level at its own place and
// leaves the player's state alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "game/users.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "lumo_gui/level_preview.h"
#include "play_fixture.h"
#include "render/texture_manager.h"

namespace playtest {
namespace {

using Lines = std::vector<std::string>;

const char kMinibacks[] = "data/gfx/backgrounds/minibacks/";

// previews.xml: p0, p1 and p2 side by side, each 220 x 160, at these left
// edges and 40 from the top.
const float kLefts[] = {20.0f, 290.0f, 560.0f};
constexpr float kTop = 40.0f;

class PreviewTest : public PlayTest {
protected:
    PreviewTest() {
        // Pictures for the shipped levels' miniatures and the fallback.
        for (const char* name : {"background1", "background2", "background3", "01_01"}) {
            dir_.Write(std::string(kMinibacks) + name + ".png", "picture");
        }
    }

    lumo::LevelPreview& Preview(const std::string& name) {
        auto* preview = dynamic_cast<lumo::LevelPreview*>(Find(name).get());
        EXPECT_NE(nullptr, preview) << name;
        return *preview;
    }
    void SetLevelId(const std::string& name, const std::string& id) {
        Eval("RootWindow.get_child('" + name + "').set('level_id', '" + id + "')");
    }
    std::string LevelId(const std::string& name) {
        return Eval("RootWindow.get_child('" + name + "').get('level_id')");
    }
    static core::ptr<render::ITexture> Picture(const std::string& name) {
        return render::TextureManager::Instance()->Get(name);
    }
};

TEST_F(PreviewTest, ThreePreviewsOfTheShippedLevelsSideBySide) {
    lumo::LevelSet::Instance()->Load("data/levels.xml");
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    // The player's power-up charging and picked, as the last level left it.
    game::Users::Instance()->GetSelected()->GetOptions().Set("powerups",
                                                             core::Value("remove_row:1"));
    lumo::PowerupSet* powerups = lumo::PowerupSet::Instance();
    powerups->RestartAll(core::Clock::Instance()->Now());
    SetTime(core::Clock::Instance()->Now() + 2000);
    powerups->Update(core::Clock::Instance()->Now());
    powerups->Select("remove_row");
    const float fill = powerups->Find("remove_row")->GetFill();
    ASSERT_GT(fill, 0.0f);
    core::Context::Destroy();

    Root().LoadScreen("previews.xml", true);
    const char* const kNames[] = {"p0", "p1", "p2"};
    const char* const kLevels[] = {"0", "9", "20"};
    for (int i = 0; i < 3; ++i) {
        SetLevelId(kNames[i], kLevels[i]);
    }
    SetTime(core::Clock::Instance()->Now() + 1000);
    GameFrame();
    device_.landed.clear();
    Root().Draw();

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kNames[i]);
        lumo::LevelPreview& preview = Preview(kNames[i]);
        const core::ptr<lumo::Level> level =
            lumo::LevelSet::Instance()->GetLevel(static_cast<uint32_t>(std::stoi(kLevels[i])));
        EXPECT_EQ(level.get(), preview.board.level.get());
        EXPECT_EQ("opa", LevelId(kNames[i]));
        EXPECT_TRUE(preview.board.paused);
        EXPECT_EQ(10.0f, preview.level_view.cell_width);
        EXPECT_EQ(10.0f, preview.level_view.cell_height);
        const std::string stem = level->options.Get("background").ToString();
        EXPECT_EQ(Picture(kMinibacks + stem + ".png").get(), preview.background_image.get());
    }

    // Each picture a little left of and below its window, each board inside
    // its window but for the frame's ring.
    std::vector<std::string> pictures;
    for (const std::string& landed : device_.landed) {
        float left, top, right, bottom;
        char what[16];
        ASSERT_EQ(5, std::sscanf(landed.c_str(), "%15s %g %g %g %g", what, &left, &top, &right,
                                 &bottom));
        if (std::string(what) == "picture") {
            pictures.push_back(landed);
            continue;
        }
        const int owner = left < 280.0f ? 0 : left < 550.0f ? 1 : 2;
        SCOPED_TRACE(landed);
        EXPECT_GE(left, kLefts[owner] - 10.0f);
        EXPECT_LE(right, kLefts[owner] + 230.0f);
        EXPECT_GE(top, kTop - 10.0f);
        EXPECT_LE(bottom, kTop + 170.0f);
    }
    EXPECT_EQ(Lines({"picture 16 43 236 203", "picture 286 43 506 203", "picture 556 43 776 203"}),
              pictures);

    for (const char* key : {"level_id", "game_time", "game_time_progress", "remove_row_fill"}) {
        EXPECT_EQ(core::Value::UNSET, Shared(key).type) << key;
    }
    EXPECT_EQ("remove_row", powerups->GetSelected());
    EXPECT_EQ(fill, powerups->Find("remove_row")->GetFill());
    EXPECT_EQ("remove_row:1", powerups->ToString());
}

// "level_id" is for scripts to write: reading it gives the same text before
// any level and after any write, accepted or not.
TEST_F(PreviewTest, LevelIdShowsTheWrittenLevelAndReadsBackAsOpa) {
    Root().LoadScreen("previews.xml", true);
    lumo::LevelPreview& preview = Preview("p0");
    EXPECT_EQ("opa", LevelId("p0")) << "nothing set yet";
    EXPECT_FALSE(preview.board.level);
    EXPECT_TRUE(preview.board.quiet) << "quiet before any level";
    struct Case {
        const char* written;
        uint32_t shown;
    };
    const Case cases[] = {
        {"1", 1},
        {"2", 1},  // the fixture set holds two levels
        {"4294967295", 1},
        {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        SetLevelId("p0", c.written);
        EXPECT_EQ("opa", LevelId("p0"));
        EXPECT_EQ(lumo::LevelSet::Instance()->GetLevel(c.shown).get(), preview.board.level.get());
    }
}

// The miniature named by the level's background, the empty name of a level
// without one included, else the fallback; a name that is not plain is not
// looked up.
TEST_F(PreviewTest, TheMiniatureOfTheLevelsBackgroundElseTheFallback) {
    dir_.Write(std::string(kMinibacks) + "hills.png", "picture");
    const std::string asked = std::string("Loading texture ") + kMinibacks;
    struct Case {
        const char* background;  // null: the level has no background
        const char* shown;       // a file of the miniatures' folder
        Lines log;
    };
    const Case cases[] = {
        {"hills", "hills.png", {asked + "hills.png"}},
        {"nosuch", "01_01.png", {asked + "nosuch.png", asked + "01_01.png"}},
        {nullptr, "01_01.png", {asked + ".png", asked + "01_01.png"}},
        {"", "01_01.png", {asked + ".png", asked + "01_01.png"}},
        {"../minibacks/hills",
         "01_01.png",
         {"Level 0: background \"../minibacks/hills\" is not a plain name, none shown",
          asked + "01_01.png"}},
        {"hills.png",
         "01_01.png",
         {"Level 0: background \"hills.png\" is not a plain name, none shown",
          asked + "01_01.png"}},
        // Last, as the file stays: a picture named ".png" is the unnamed one.
        {nullptr, ".png", {asked + ".png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background ? c.background : "(none)");
        if (std::string(c.shown) == ".png") {
            dir_.Write(std::string(kMinibacks) + ".png", "picture");
        }
        LevelOptions level = BlockLevel();
        if (c.background) {
            level["background"] = c.background;
        } else {
            level.erase("background");
        }
        UseLevels({level});
        Root().LoadScreen("previews.xml", true);
        render::TextureManager::Instance()->Clear();
        const size_t from = log_.Lines().size();
        SetLevelId("p1", "0");
        Lines logged;
        for (size_t i = from; i < log_.Lines().size(); ++i) {
            const std::string& line = log_.Lines()[i];
            if (line.rfind("Level ", 0) == 0 || line.rfind(asked, 0) == 0) {
                logged.push_back(line);
            }
        }
        EXPECT_EQ(c.log, logged);
        const core::ptr<render::ITexture> shown = Picture(kMinibacks + std::string(c.shown));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown.get(), Preview("p1").background_image.get());
    }
}

TEST_F(PreviewTest, APreviewTakesNoInputAndRunsNoHandlers) {
    Root().LoadScreen("previews.xml", true);
    SetLevelId("p0", "0");
    Play({"move 100 100", "down 0", "up 0", "frame", "frame"});
    EXPECT_EQ(Lines(), ScriptLog());
}

}  // namespace
}  // namespace playtest
