/*
 * Tests for the shop, the main menu's Extras dialog, the jigsaw and the gallery. Each test shows a
 * screen, drives it by evaluated script or by handlers, then checks window visibility and texts,
 * the selected player's options and shared context values. Every preload name gets a NotingFunctor
 * that shares calls_, so a screen change only records its name, and Called reads the latest one.
 * Most tests end by checking that the log holds no complaints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "core/context.h"
#include "core/functor.h"
#include "core/functor_factory.h"
#include "game/users.h"
#include "gui/image.h"
#include "gui/input_event.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "lumo/powerup_table.h"
#include "render/texture_manager.h"

// What the shop, the level chooser, the jigsaw, the gallery and the gardens
// decide from the player's tokens and progress.
namespace contenttest {

namespace {

class ExtrasScreensTest : public ScreenTest {
protected:
    // The functors hold a pointer to this fixture's own calls_, so they are registered again in
    // each test's constructor to point at the current list.
    ExtrasScreensTest() {
        for (const char* name : {"preload_main", "preload_map", "preload_game", "preload_shop",
                                 "preload_custom", "preload_jigsaw", "preload_gallery",
                                 "preload_garden", "preload_garden2", "preload_garden3"}) {
            core::FunctorFactory::Instance()->RegisterFunctor(
                name, core::ptr<core::Functor>(new NotingFunctor(name, &calls_)));
        }
    }

    // The old Mara is deleted before she is added, so one case's tokens, power-ups or progress
    // never carry into the next.
    void NewPlayer(const std::map<std::string, std::string>& options) {
        game::Users::Instance()->Delete("Mara");
        AddPlayer("Mara", options);
    }
    // Reads from whichever player is selected, not from Mara by name.
    std::string Option(const std::string& key) {
        return game::Users::Instance()->GetSelected()->GetOptions().Get(key).ToString();
    }
    // Context values outlive screens; jigsaw_start leaves the picture here for the jigsaw screen
    // to read.
    static std::string Shared(const std::string& key) {
        return core::Context::Instance()->Get(key).ToString();
    }
    // The functor called last, taken off the list.
    std::string Called() {
        // An empty list gives "", which the tests compare against to assert that nothing changed
        // screens.
        if (calls_.empty()) {
            return "";
        }
        const std::string last = calls_.back();
        // Clearing means each check sees only the calls since the one before, as in the loop over
        // three garden_start calls.
        calls_.clear();
        return last;
    }

    // The power-up set names each kind new to it in the log.
    std::vector<std::string> ComplaintsBesidesKindNames() const {
        // A log line is dropped only when it equals a kind's name exactly; any other line still
        // counts as a complaint.
        const std::vector<std::string> kinds = lumo::PowerupTable::Instance()->GetNames();
        std::vector<std::string> lines;
        for (const std::string& line : Complaints()) {
            if (std::find(kinds.begin(), kinds.end(), line) == kinds.end()) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> calls_;
};

// The shop trades the player's tokens for levels of power-ups and back, and
// keeps both in the profile at once; what the tokens don't pay for is
// refused with what is missing.
TEST_F(ExtrasScreensTest, TheShopBuysAndSellsWithTheTokensAndKeepsBoth) {
    // The row's four parts are joined with '|', in the same order the loop below builds them from
    // the windows.
    struct Case {
        const char* what;
        std::map<std::string, std::string> options;
        const char* kind;
        const char* action;
        const char* tokens;    // afterwards
        const char* powerups;  // afterwards
        const char* message;
        const char* row;  // of the kind traded: level, price, buy enabled, sell shown
    };
    // Power-up levels in the option are counted from 0, so "remove_row:0" shows "Level 1 of 3".
    // For example, 20 tokens buy Row Sweep at 20, leaving 0, and the next level costs 45. With 50
    // tokens that buy leaves 5. With 30 tokens against a price of 40, the shop asks for 10 more.
    // Selling Repaint at index 1 refunds 35. Selling index 0 adds 15 to 3, giving 18, and removes
    // the kind.
    const Case cases[] = {
        {"the first level at exactly its price", {{"tokens", "20"}}, "remove_row", "shop_buy", "0",
         "remove_row:0", "Row Sweep is yours.", "Level 1 of 3|45 tokens|-|sell"},
        {"the next level of one owned", {{"tokens", "50"}, {"powerups", "remove_row:0"}},
         "remove_row", "shop_buy", "5", "remove_row:1", "Row Sweep is yours.",
         "Level 2 of 3|90 tokens|-|sell"},
        {"too few tokens", {{"tokens", "30"}}, "remove_color", "shop_buy", "30", "",
         "You need 10 more tokens for Colour Clear.", "Not owned|40 tokens|-|-"},
        {"the last level", {{"tokens", "500"}, {"powerups", "remove_color:1"}},
         "remove_color", "shop_buy", "500", "remove_color:1",
         "Colour Clear is at its top level.", "Level 2 of 2|Top level|-|sell"},
        {"selling refunds the bought level", {{"powerups", "recolor:1;remove_row:0"}},
         "recolor", "shop_sell", "35", "recolor:0;remove_row:0", "Repaint sold.",
         "Level 1 of 3|35 tokens|buy|sell"},
        {"selling the first level gives the kind up", {{"tokens", "3"}, {"powerups", "recolor:0"}},
         "recolor", "shop_sell", "18", "", "Repaint sold.", "Not owned|15 tokens|buy|-"},
    };
    // Each case builds a fresh player and shows the shop again, so the rows come from that
    // player's profile.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayer(c.options);
        Show("data/gui/shop.xml", 1);
        // Builds a call such as shop_buy('remove_row').
        Eval(c.action + std::string("('") + c.kind + "')");
        EXPECT_EQ(c.tokens, Option("tokens"));
        EXPECT_EQ(c.powerups, Option("powerups"));
        EXPECT_EQ(c.message, TextAt("message"));
        EXPECT_EQ(std::string("Tokens: ") + c.tokens, TextAt("tokens"));
        const std::string row = std::string("row_") + c.kind + "/";
        // Buy stays visible even when it cannot be used. The next check ties its enabled state to
        // the refusal note: exactly one of the two shows.
        EXPECT_TRUE(At(row + "buy").visible);
        EXPECT_NE(At(row + "buy").enabled, At(row + "refuse").visible)
            << "a disabled Buy without the refusal under it, or an enabled one over it";
        EXPECT_EQ(c.row, TextAt(row + "level") + "|" + TextAt(row + "price") + "|" +
                             (At(row + "buy").enabled ? "buy" : "-") + "|" +
                             (At(row + "sell").visible ? "sell" : "-"));
    }
    // The profiles on disk hold the last trade.
    game::Users saved(home_.Path() + "/users.dat");
    // A second Users object reads the file under home_, so this checks what was written to disk,
    // not the object in memory. Only the last case's 18 tokens remain there.
    ASSERT_TRUE(saved.Find("Mara"));
    EXPECT_EQ("18", saved.Find("Mara")->GetOptions().Get("tokens").ToString());
    // Uses the filtered list, because trading logs the names of kinds new to the set.
    EXPECT_EQ(std::vector<std::string>{}, ComplaintsBesidesKindNames());
}

// The set follows the player the shop opens for, not the one before.
TEST_F(ExtrasScreensTest, TheShopShowsThePowerUpsOfThePlayerItOpensFor) {
    NewPlayer({{"tokens", "100"}, {"powerups", "reshuffle:2"}});
    Show("data/gui/shop.xml", 1);
    EXPECT_EQ("Level 3 of 3", TextAt("row_reshuffle/level"));
    // Tomas is added without deleting Mara, and the shop must then show Tomas's reshuffle as not
    // owned and his own tokens.
    AddPlayer("Tomas", {{"tokens", "7"}, {"powerups", "remove_rb:0"}});
    Show("data/gui/shop.xml", 1);
    EXPECT_EQ("Not owned", TextAt("row_reshuffle/level"));
    EXPECT_EQ("Level 1 of 3", TextAt("row_remove_rb/level"));
    EXPECT_EQ("Tokens: 7", TextAt("tokens"));
    EXPECT_EQ("", TextAt("message"));
}

// Finished episodes open their pictures and the gardens; the last one
// counts once the last level's win was recorded.
TEST_F(ExtrasScreensTest, FinishedEpisodesOpenPicturesAndGardens) {
    struct Case {
        std::map<std::string, std::string> options;
        int episodes_won;
        const char* jigsaw_image;  // the menu's jigsaw starts with
    };
    // Episodes won come from max_level: 5 gives none, 6 one, 13 two and 23 three. The fourth
    // episode counts only once "finished" is set as well. With none won, the jigsaw starts on the
    // wallpaper; otherwise it starts on the newest episode's picture.
    const Case cases[] = {
        {{}, 0, "data/gfx/backgrounds/walps/04_wp_x1280b.jpg"},
        {{{"max_level", "5"}}, 0, "data/gfx/backgrounds/walps/04_wp_x1280b.jpg"},
        {{{"max_level", "6"}}, 1, "data/gfx/gallery/morning_pond.jpg"},
        {{{"max_level", "13"}}, 2, "data/gfx/gallery/garden_paths.jpg"},
        {{{"max_level", "23"}}, 3, "data/gfx/gallery/lantern_hall.jpg"},
        {{{"max_level", "23"}, {"finished", "1"}}, 4, "data/gfx/gallery/starfall_summit.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episodes_won);
        NewPlayer(c.options);
        Show("data/gui/main.xml", 1);
        Eval("extras_open");
        // There are three gardens for four episodes, so the fourth episode opens no garden.
        for (int garden = 1; garden <= 3; ++garden) {
            EXPECT_EQ(garden <= c.episodes_won, At("extras/garden_" + std::to_string(garden)).visible)
                << "garden " << garden;
        }
        EXPECT_EQ(c.episodes_won == 0, At("extras/gardens_locked").visible);
        // jigsaw_start records the jigsaw screen and stores the starting picture in the context.
        Eval("jigsaw_start('preload_main')");
        EXPECT_EQ("preload_jigsaw", Called());
        EXPECT_EQ(c.jigsaw_image, Shared("jigsaw_image"));

        Show("data/gui/jigsaw.xml", 1);
        EXPECT_TRUE(At("picture_0").visible) << "the jigsaw's own picture";
        // TextureManager returns the same texture object for the same path, so comparing pointers
        // checks which picture the guide draws.
        const auto& guide = dynamic_cast<const gui::Image&>(At("guide"));
        ASSERT_TRUE(guide.tile);
        EXPECT_EQ(render::TextureManager::Instance()->Get(c.jigsaw_image).get(),
                  guide.tile->GetTexture().get())
            << "the guide is not the puzzle's picture";
        for (int episode = 1; episode <= 4; ++episode) {
            EXPECT_EQ(episode <= c.episodes_won, At("picture_" + std::to_string(episode)).visible)
                << "picture " << episode;
        }

        Show("data/gui/gallery.xml", 1);
        // A locked caption reads "Finish " followed by the episode's name.
        const char* episodes[] = {"Morning Pond", "Garden Paths", "Lantern Hall", "Starfall Summit"};
        for (int episode = 1; episode <= 4; ++episode) {
            const bool won = episode <= c.episodes_won;
            EXPECT_EQ(won, At("thumb_" + std::to_string(episode)).enabled)
                << "thumbnail " << episode;
            EXPECT_EQ((won ? "" : "Finish ") + std::string(episodes[episode - 1]),
                      TextAt("caption_" + std::to_string(episode)));
        }
        if (c.episodes_won < 4) {
            // gallery_view counts from 0, so the index equal to episodes_won is the first locked
            // picture; with 2 won, gallery_view(2) is Lantern Hall.
            Eval("gallery_view(" + std::to_string(c.episodes_won) + ")");
            EXPECT_FALSE(At("view").visible) << "a locked picture opened";
        }
        if (c.episodes_won > 0) {
            // The newest picture won is the same one the jigsaw starts with, so the same texture
            // is expected.
            Eval("gallery_view(" + std::to_string(c.episodes_won - 1) + ")");
            EXPECT_TRUE(At("view").visible);
            const auto& view = dynamic_cast<const gui::Image&>(At("view/picture/image"));
            ASSERT_TRUE(view.tile);
            EXPECT_EQ(render::TextureManager::Instance()->Get(c.jigsaw_image).get(), view.tile->GetTexture().get())
                << "the picture of the newest episode won";
        }

        const char* gardens[] = {"preload_garden", "preload_garden2", "preload_garden3"};
        for (int garden = 0; garden < 3; ++garden) {
            // garden_start also counts from 0; an index at or past episodes_won records nothing,
            // so Called gives "".
            Eval("garden_start(" + std::to_string(garden) + ", 'preload_map')");
            EXPECT_EQ(garden < c.episodes_won ? gardens[garden] : "", Called()) << "garden " << garden;
        }
        if (c.episodes_won > 0) {
            // The last garden_start that opened a garden passed 'preload_map', so going back
            // records the map.
            Eval("screen_back");
            EXPECT_EQ("preload_map", Called()) << "back from a garden opened on the map";
        }
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// The screens the Extras dialog opens lead back to the dialog; the main
// menu reached in any other way opens plainly.
TEST_F(ExtrasScreensTest, BackFromAScreenOfTheExtrasOpensTheDialogAgain) {
    // One episode won, so the jigsaw has a picture to open from the Extras dialog.
    NewPlayer({{"max_level", "6"}});
    Show("data/gui/main.xml", 1);
    Eval("extras_open; jigsaw_start('preload_main')");
    Show("data/gui/jigsaw.xml", 1);
    // Back from the jigsaw records the main menu. Showing the main menu then reopens the Extras
    // dialog once, and only once.
    Eval("screen_back");
    EXPECT_EQ("preload_main", Called());
    Show("data/gui/main.xml", 1);
    EXPECT_TRUE(At("extras").visible) << "back from the jigsaw";
    Show("data/gui/main.xml", 1);
    EXPECT_FALSE(At("extras").visible) << "the dialog came back a second time";
    // A shop opened from the map, with the map as its back target, does not bring the dialog back
    // on the next main menu.
    Eval("screen_open('preload_shop', 'preload_map')");
    Show("data/gui/main.xml", 1);
    EXPECT_FALSE(At("extras").visible) << "after the map's shop";
    Eval("screen_open('preload_custom', 'preload_main')");
    Show("data/gui/game.xml", 1);
    Show("data/gui/main.xml", 1);
    EXPECT_FALSE(At("extras").visible) << "after a level played from the level chooser";
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// The jigsaw marks the button of the picture it is made of; another
// picture, and Shuffle, drop the tiles placed so far only once the player
// says so, and the loaded picture's own button does nothing.
TEST_F(ExtrasScreensTest, TheJigsawShowsItsPictureAndAsksBeforeANewPuzzle) {
    // Two episodes won show buttons picture_0 to picture_2, and Paths, on picture_2, is the loaded
    // picture.
    NewPlayer({{"max_level", "13"}});
    core::Context::Instance()->Set("jigsaw_image",
                                   core::Value(std::string("data/gfx/gallery/garden_paths.jpg")));
    Show("data/gui/jigsaw.xml", 1);
    const math::Rect& mark = At("current").GetRect();
    for (int button = 0; button <= 2; ++button) {
        const math::Rect& at = At("picture_" + std::to_string(button)).GetRect();
        // The mark must lie within the button's width, with its top no more than 4 units past the
        // button's bottom edge.
        const bool under = mark.left >= at.left && mark.right <= at.right &&
                           mark.top >= at.bottom && mark.top <= at.bottom + 4.0f;
        EXPECT_EQ(button == 2, under) << "the mark under picture " << button;
    }

    // The argument is one less than the button's number: 1 is the loaded Paths, 0 asks about Pond
    // on picture_1, and -1 asks about picture_0.
    Eval("jigsaw_choose(1)");
    EXPECT_FALSE(At("change").visible) << "the loaded picture asked to be loaded again";
    Eval("jigsaw_choose(0)");
    EXPECT_TRUE(At("change").visible);
    EXPECT_EQ("Start a puzzle of Pond?", TextAt("change/question"));
    EXPECT_EQ("", Called()) << "the puzzle went before the player said so";
    // Answering No hides the question and records no screen change.
    At("change/no").CallHandler("on_click");
    EXPECT_FALSE(At("change").visible);
    Eval("jigsaw_choose(-1)");
    EXPECT_EQ("Start a puzzle of Dusk?", TextAt("change/question"));
    // Escape closes the open question instead of leaving the screen.
    Eval("jigsaw_escape");
    EXPECT_FALSE(At("change").visible);
    EXPECT_EQ("", Called()) << "Escape left the screen instead of the question";

    // Shuffle puts the tiles back too, and asks the same way.
    At("shuffle").CallHandler("on_click");
    EXPECT_TRUE(At("change").visible) << "Shuffle did not ask";
    EXPECT_EQ("New puzzle?", TextAt("change/title"));
    EXPECT_EQ("Start a new puzzle of Paths?", TextAt("change/question"));
    EXPECT_EQ("", Called()) << "the puzzle went before the player said so";
    At("change/no").CallHandler("on_click");
    EXPECT_FALSE(At("change").visible);
    At("shuffle").CallHandler("on_click");
    // Yes reloads the jigsaw screen with the same picture, so the tiles start over.
    At("change/yes").CallHandler("on_click");
    EXPECT_EQ("preload_jigsaw", Called());
    EXPECT_EQ("data/gfx/gallery/garden_paths.jpg", Shared("jigsaw_image"));

    Eval("jigsaw_choose(0)");
    EXPECT_EQ("Another picture?", TextAt("change/title"));
    // Confirming another picture stores Pond's path as the new jigsaw picture.
    At("change/yes").CallHandler("on_click");
    EXPECT_EQ("preload_jigsaw", Called());
    EXPECT_EQ("data/gfx/gallery/morning_pond.jpg", Shared("jigsaw_image"));
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// The gallery's large picture stands on a ground that hides the gallery
// behind it, its close button included, and a click anywhere puts it away.
TEST_F(ExtrasScreensTest, TheGallerysLargePictureSaysHowToGoBackAndGoesOnAnyClick) {
    NewPlayer({{"max_level", "6"}});
    Show("data/gui/gallery.xml", 1);
    Eval("gallery_view(0)");
    // The picture says how to go back, on a band over its foot.
    EXPECT_NE(std::string::npos, TextAt("view/back").find("Escape")) << TextAt("view/back");
    // The band spans no wider than the picture, ends at the picture's bottom edge, and holds a
    // point 8 units below the top of the back text.
    const math::Rect& band = At("view/band").GetRect();
    const math::Rect& picture = At("view/picture").GetRect();
    EXPECT_TRUE(band.Contains(math::Vector2(400.0f, At("view/back").GetRect().top + 8.0f)));
    EXPECT_LE(picture.left, band.left);
    EXPECT_GE(picture.right, band.right);
    EXPECT_EQ(picture.bottom, band.bottom);
    // Closed first, so each point in the loop opens the picture afresh.
    Eval("gallery_close");
    for (const std::pair<float, float>& point :
         std::vector<std::pair<float, float>>{{20.0f, 300.0f}, {768.0f, 30.0f}, {400.0f, 300.0f}}) {
        SCOPED_TRACE(std::to_string(point.first) + ", " + std::to_string(point.second));
        Eval("gallery_view(0)");
        ASSERT_TRUE(At("view").visible);
        const auto& ground = dynamic_cast<const gui::Image&>(At("view/ground"));
        // The ground is fully opaque, and each test point must fall on it, so the click lands on
        // the ground rather than on the gallery behind.
        EXPECT_EQ(1.0f, ground.color.a);
        EXPECT_TRUE(ground.GetRect().Contains(math::Vector2(point.first, point.second)));
        const math::Vector2 at(point.first, point.second);
        gui::RootWindow* root = gui::RootWindow::Instance();
        // A move, a press and a release at the same point are sent, as a real click would arrive.
        root->OnEvent(gui::InputEvent(gui::InputEvent::MouseMove, 0, at));
        root->OnEvent(gui::InputEvent(gui::InputEvent::ButtonDown, 0, at));
        root->OnEvent(gui::InputEvent(gui::InputEvent::ButtonUp, 0, at));
        EXPECT_FALSE(At("view").visible);
        // No functor ran, so the click did not reach anything that leaves the gallery.
        EXPECT_EQ("", Called()) << "the click reached the gallery's close button";
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

}  // namespace

}  // namespace contenttest
