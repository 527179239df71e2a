#include <gtest/gtest.h>

#include <string>

#include "audio/device.h"
#include "game/user.h"
#include "game/users.h"
#include "gui/checkable_window.h"
#include "gui/list_box.h"
#include "play_fixture.h"

namespace {

using MainMenuPlayTest = apptest::PlayTest;

// The players' dialog gives its name box the keyboard focus. A player types
// into it, is told about the length limit, and closes the dialog without
// adding anyone: from then on Enter and Space click the menu's button under
// the pointer, and Enter adds no player from the box that went away.
TEST_F(MainMenuPlayTest, AfterThePlayersDialogClosesEnterAndSpaceClickTheButtonUnderThePointer) {
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        Click("menu/players");
        ASSERT_TRUE(Soon([&] { return Shows("players"); }));
        Click("players/add");
        EXPECT_TRUE(Soon([&] { return TextAt("players/message") == "Please type a name first."; }))
            << TextAt("players/message");
        Type("Anna");
        EXPECT_EQ("Anna", TextAt("players/name"));
        EXPECT_EQ("", TextAt("players/message")) << "the request went once typing started";
        Type(" Marigold Brook");
        EXPECT_EQ("Anna Marigold Br", TextAt("players/name"));
        EXPECT_EQ("A name holds 16 letters at most.", TextAt("players/message"));
        Key("BackSpace");
        EXPECT_EQ("Anna Marigold B", TextAt("players/name"));
        EXPECT_EQ("", TextAt("players/message"));

        Click("players/close");
        ASSERT_TRUE(Soon([&] { return !Shows("players"); }));
        PointAt("menu/options");
        Key("Return");
        EXPECT_TRUE(Soon([&] { return Shows("options"); })) << "Enter clicked Options";
        EXPECT_FALSE(game::Users::Instance()->GetSelected()) << "and added no player";
        PointAt("options/ok");
        Key("space");
        EXPECT_TRUE(Soon([&] { return !Shows("options"); })) << "Space clicked OK";
        Quit();
    });
    EXPECT_FALSE(SavedPlayer("Anna Marigold B"));
}

// The options' full-screen box shows the setting of the player chosen in the
// players' dialog, not of the one chosen before.
TEST_F(MainMenuPlayTest, TheFullScreenBoxShowsTheSettingOfThePlayerJustChosen) {
    KnownPlayer("Bert", {{"fullscreen", "true"}});
    KnownPlayer("Ann", {{"fullscreen", "false"}});
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ("Welcome, Ann!", TextAt("menu/welcome"));
        const auto full_screen_ticked = [&] {
            const auto* box = WindowAt<gui::CheckableWindow>("options/fullscreen");
            return box != nullptr && box->checked;
        };
        Click("menu/options");
        ASSERT_TRUE(Soon([&] { return Shows("options"); }));
        EXPECT_FALSE(full_screen_ticked());
        Click("options/ok");
        ASSERT_TRUE(Soon([&] { return !Shows("options"); }));

        Click("menu/players");
        ASSERT_TRUE(Soon([&] { return Shows("players"); }));
        const gui::ListBox* list_box = WindowAt<gui::ListBox>("players/list");
        ASSERT_TRUE(list_box);
        const gui::ListBox& list = *list_box;
        int line = 0;
        while (line < static_cast<int>(list.items.size()) && list.items[line].text != "Bert") {
            ++line;
        }
        ASSERT_LT(line, static_cast<int>(list.items.size()));
        const math::Rect& rows = list.GetScreenRect();
        ClickAt((rows.left + rows.right) / 2,
                rows.top + (static_cast<float>(line) + 0.5f) * list.size);
        ASSERT_TRUE(
            Soon([&] { return game::Users::Instance()->GetSelected()->GetName() == "Bert"; }));
        Click("players/close");
        ASSERT_TRUE(Soon([&] { return !Shows("players"); }));

        Click("menu/options");
        ASSERT_TRUE(Soon([&] { return Shows("options"); }));
        EXPECT_TRUE(full_screen_ticked()) << "Bert plays full screen";
        Click("options/ok");
        Quit();
    });
}

// A volume slider dragged past its end writes what lies under the pointer,
// but the sound plays at full or no volume and the player's settings keep
// that, not a volume out of range.
TEST_F(MainMenuPlayTest, VolumesDraggedPastTheSlidersEndsPlayAndAreKeptWithinRange) {
    KnownPlayer("Ann", {});
    RunGame([&] {
        ReachTheMainMenu();
        if (HasFatalFailure()) {
            return;
        }
        Click("menu/options");
        ASSERT_TRUE(Soon([&] { return Shows("options"); }));
        const gui::Window* sound_slider = WindowAt("options/sound");
        const gui::Window* music_slider = WindowAt("options/music");
        ASSERT_TRUE(sound_slider && music_slider);
        const math::Rect sound = sound_slider->GetScreenRect();
        const float sound_y = (sound.top + sound.bottom) / 2;
        DragFromTo((sound.left + sound.right) / 2, sound_y, sound.right + 60, sound_y);
        EXPECT_GT(std::stof(Shared("sfx_volume")), 1.0f);
        EXPECT_EQ(1.0f, audio::Device::Instance()->GetSampleVolume());

        const math::Rect music = music_slider->GetScreenRect();
        const float music_y = (music.top + music.bottom) / 2;
        DragFromTo((music.left + music.right) / 2, music_y, music.left - 60, music_y);
        EXPECT_LT(std::stof(Shared("music_volume")), 0.0f);
        EXPECT_EQ(0.0f, audio::Device::Instance()->GetMusicVolume());

        Click("options/ok");
        ASSERT_TRUE(Soon([&] { return !Shows("options"); }));
        Quit();
    });
    const core::ptr<game::User> ann = SavedPlayer("Ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ("1.0", ann->GetOptions().Get("sfx_volume").ToString());
    EXPECT_EQ("0.0", ann->GetOptions().Get("music_volume").ToString());
    const std::string saved = home_.Read("Quillmere/config.cfg");
    EXPECT_NE(std::string::npos, saved.find("sfx_volume = 1.0\r\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("music_volume = 0.0\r\n")) << saved;
}

}  // namespace
