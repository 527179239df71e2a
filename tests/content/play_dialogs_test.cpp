#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/screen_fixture.h"
#include "core/context.h"
#include "core/options.h"
#include "game/user.h"
#include "game/users.h"
#include "gui/root_window.h"
#include "gui/text_box.h"
#include "gui/window.h"
#include "lumo/board.h"
#include "lumo_gui/game.h"
#include "platform/platform.h"
#include "support/folder_platform.h"
#include "support/play_hints.h"

// The play screen around the board: its figures, the dialogs that open
// during play and what its log says while a level stays up.
namespace contenttest {

namespace {

// The game's own pace.
constexpr uint32_t kPaceFrame = 10;
// A hint or an end dialog holds its buttons back long enough to read its
// title, in frames at the game's pace.
constexpr int kReadingFrames = 1000 / kPaceFrame;
// After the game wakes, the dialog that was up holds them back a moment.
constexpr int kWakingFrames = 500 / kPaceFrame;

// What the watchdog raises into a script that held the game for seconds,
// as when the process stood still under a debugger or a job-control stop.
constexpr const char* kInterrupt = "script ran for more than 5000 ms: interrupted";

// What a script function made to fail raises.
constexpr const char* kRaised = "a game call failed";

// A dialog of the play screen, on a level that brings it up by `open`;
// with `cut`, the first call of that script function (a global one, or a
// window's as "Window#set_state") once it is up is cut by an interrupt.
struct DialogCase {
    const char* dialog;
    int level;
    bool hints_seen;
    std::function<void()> open;
    const char* cut = nullptr;
};

class PlayScreenTest : public ScreenTest {
protected:
    // The playing statistics of a level's end go to the temporary folder.
    PlayScreenTest() {
        platform::Platform::Destroy();
        platform::Platform::Instance()->SetImplementation(
            new testsupport::FolderPlatform(home_.Path() + "/"));
    }
    ~PlayScreenTest() override { platform::Platform::Destroy(); }

    // The level (counted from 1) as the newest open to a player who has seen
    // every hint, or, with `hints_seen` false, none; with `newest` the level
    // is replayed by a player whose newest open level that is.
    void Play(int level, bool hints_seen = true, int newest = 0) {
        std::map<std::string, std::string> options =
            hints_seen ? testsupport::HintsSeenBut() : std::map<std::string, std::string>();
        if (newest == 0) {
            options["max_level"] = std::to_string(level - 1);
        } else {
            options["max_level"] = std::to_string(newest - 1);
            options["last_level"] = std::to_string(level - 1);
        }
        game::Users::Instance()->Delete("Mara");
        AddPlayer("Mara", options);
        core::Context::Instance()->Set("custom_play",
                                       core::Value(std::string(newest == 0 ? "0" : "1")));
        Show("data/gui/game.xml");
    }

    lumo::Board& Board() { return dynamic_cast<lumo::Game&>(At("board")).board; }

    // The last plate goes, as after a click.
    void Win() {
        Board().ClearPlates();
        Board().CheckComplete();
    }

    // The level's time runs out in one long frame.
    void Lose() { Frame(30 * 60 * 1000); }

    bool FramesUntil(const std::function<bool()>& condition, int limit = 300) {
        for (int frame = 0; frame < limit && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }

    bool Shows(const std::string& dialog) { return At(dialog).visible; }
    // The dialog's buttons take no click.
    bool Held(const std::string& dialog) { return !At(dialog + "/answers").enabled; }
    // How brightly they show.
    float Light(const std::string& dialog) { return At(dialog + "/answers").current_state.alpha; }
    // Frames at the game's pace while the dialog's buttons are held back, up
    // to the limit.
    int FramesHeld(const std::string& dialog, int limit) {
        int frames = 0;
        while (Held(dialog) && frames <= limit) {
            Frame(kPaceFrame);
            ++frames;
        }
        return frames;
    }
    // The buttons take clicks after that many frames at the game's pace,
    // give or take the frame the wait began in, and up to `late` more.
    void ExpectHeldFor(const std::string& dialog, int frames, int late = 0) {
        const int held = FramesHeld(dialog, 2 * frames);
        EXPECT_GE(held, frames - 1);
        EXPECT_LE(held, frames + late);
    }
    void Deactivate() { gui::RootWindow::Instance()->CallHandler("on_deactivate"); }
    void Activate() { gui::RootWindow::Instance()->CallHandler("on_activate"); }
    void Escape() { gui::RootWindow::Instance()->CallHandler("on_esc"); }

    // The next call of the script function raises the watchdog's interrupt;
    // the calls after it run as before.
    void CutNextCall(const std::string& function) {
        const size_t hash = function.find('#');
        const std::string owner = hash == std::string::npos ? "Object" : function.substr(0, hash);
        const std::string name = function.substr(hash == std::string::npos ? 0 : hash + 1);
        Eval(owner + ".prepend(Module.new do\n  def " + name +
             "(*)\n    method(__method__).owner.send(:remove_method, __method__)\n" +
             "    raise Interrupt, '" + kInterrupt + "'\n  end\nend)");
    }
    void Fire(const std::string& event) { At("board").CallHandler(event); }
    // The hint dialog shows with that hint's text.
    bool HintShows(const std::string& hint) { return Shows("hint") && Shows("hint/" + hint); }
    bool HintSeen(const std::string& hint) {
        const core::Options& options = game::Users::Instance()->GetSelected()->GetOptions();
        return options.Get("hint_seen_" + hint).ToString() == "1";
    }
    // The hints whose texts show, in the hint dialog or left behind it.
    std::vector<std::string> HintTextsShown() {
        std::vector<std::string> shown;
        const std::string prefix = "hint_seen_";
        for (const auto& [option, seen] : testsupport::HintsSeenBut()) {
            const std::string hint = option.substr(prefix.size());
            if (Shows("hint/" + hint)) {
                shown.push_back(hint);
            }
        }
        return shown;
    }

    // While it lives, every call of the global script function raises the
    // Ruby error class named. The interpreter outlives the test, so the
    // raising method goes with it.
    class EveryCallRaises {
    public:
        EveryCallRaises(PlayScreenTest& test, std::string function, const std::string& error)
            : test_(test), function_(std::move(function)) {
            test_.Eval("$every_call_raises = Module.new do\n  def " + function_ +
                       "(*)\n    raise " + error + ", '" + kRaised +
                       "'\n  end\nend\nObject.prepend($every_call_raises)");
        }
        ~EveryCallRaises() {
            test_.Eval("$every_call_raises.send(:remove_method, :" + function_ + ")");
        }
        EveryCallRaises(const EveryCallRaises&) = delete;
        EveryCallRaises& operator=(const EveryCallRaises&) = delete;

    private:
        PlayScreenTest& test_;
        std::string function_;
    };

    // The log says nothing but that many interrupts.
    void ExpectOnlyInterrupts(size_t count) {
        std::vector<std::string> complaints = Complaints();
        const size_t interrupts = std::count_if(
            complaints.begin(), complaints.end(),
            [](const std::string& line) { return line.find(kInterrupt) != std::string::npos; });
        EXPECT_EQ(count, interrupts);
        EXPECT_EQ(count, complaints.size()) << ::testing::PrintToString(complaints);
    }

    size_t LinesSince(size_t first) const { return log_.Lines().size() - first; }
};

// A level screen left open, playing, paused or lost, logs only what its
// events make: the figures it writes every frame ask for no window by path.
TEST_F(PlayScreenTest, ALevelLeftOpenLogsOnlyWhatItsEventsMake) {
    Play(8);
    struct Phase {
        const char* what;
        std::function<void()> start;
    };
    const Phase phases[] = {
        {"playing", [] {}},
        {"paused", [&] { Eval("game_pause"); }},
        {"lost", [&] { Eval("game_resume"); Lose(); }},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.what);
        phase.start();
        Frame();
        const size_t first = log_.Lines().size();
        for (int frame = 0; frame < 400; ++frame) {
            Frame();
        }
        EXPECT_LE(LinesSince(first), 4u);
    }
    EXPECT_TRUE(Shows("lost"));
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// The time and plates left stay as the level ended, whatever the board
// publishes afterwards: a lost level shows no time left.
TEST_F(PlayScreenTest, TheFiguresStayAsTheLevelEnded) {
    Play(8);
    for (int frame = 0; frame < 50; ++frame) {
        Frame(100);
    }
    const std::string time_playing = TextAt("time_left");
    EXPECT_NE("", time_playing);
    EXPECT_NE("0:00", time_playing);

    Lose();
    Frame();
    ASSERT_TRUE(Shows("lost"));
    const std::string plates = TextAt("plates_left");
    EXPECT_EQ("0:00", TextAt("time_left"));
    for (int frame = 0; frame < 100; ++frame) {
        Frame(100);
    }
    EXPECT_EQ("0:00", TextAt("time_left")) << "the time left climbs after the loss";
    EXPECT_EQ(plates, TextAt("plates_left"));

    Play(8);
    for (int frame = 0; frame < 50; ++frame) {
        Frame(100);
    }
    Win();
    Frame();
    const std::string time_at_win = TextAt("time_left");
    EXPECT_EQ("0%", TextAt("plates_left"));
    ASSERT_TRUE(FramesUntil([&] { return Shows("won"); }));
    EXPECT_EQ(time_at_win, TextAt("time_left")) << "the bonus count ran down the time left";
    EXPECT_EQ("0%", TextAt("plates_left"));
}

// Each hint and end dialog holds its buttons back, dimmed, until its title
// can be read, and then lights them up; one held for good would leave the
// dialog stuck, even when an interrupt cut the frame that was to light them
// up. Escape answers it no sooner than they do: a hint closed unread never
// shows again.
TEST_F(PlayScreenTest, EveryDialogThatOpensDuringPlayTakesClicksOnceItsTitleCanBeRead) {
    const auto token_hint = [&] { At("board").CallHandler("token_appear"); };
    const DialogCase cases[] = {
        {"hint", 2, false, token_hint},
        {"hint", 2, false, token_hint, "Window#set_state"},
        {"lost", 8, true, [&] { Lose(); }},
        {"lost", 8, true, [&] { Lose(); }, "window_enable"},
        {"won", 8, true, [&] { Win(); }},
        {"episode", 12, true, [&] { Win(); }},
        // After the last episode's word.
        {"finished", 24, true,
         [&] {
             Win();
             ASSERT_TRUE(FramesUntil([&] { return Shows("episode") && !Held("episode"); }));
             Eval("game_episode_seen");
         }},
    };
    size_t cuts = 0;
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.cut ? std::string(", cut in ") + c.cut : ""));
        Play(c.level, c.hints_seen);
        c.open();
        ASSERT_TRUE(FramesUntil([&] { return Shows(c.dialog); }));
        ASSERT_TRUE(Held(c.dialog));
        EXPECT_LT(Light(c.dialog), 0.5f) << "held buttons look ready";
        Frame(kPaceFrame);
        Escape();
        EXPECT_TRUE(Shows(c.dialog)) << "an Escape answered it unread";
        if (c.cut != nullptr) {
            CutNextCall(c.cut);
            ++cuts;
        }
        // Up to the frame the interrupt cut.
        ExpectHeldFor(c.dialog, kReadingFrames - 1, c.cut ? 1 : 0);
        for (int frame = 0; frame < 40; ++frame) {
            Frame(kPaceFrame);
        }
        EXPECT_FLOAT_EQ(1.0f, Light(c.dialog)) << "the buttons did not light up";
        // Escape now answers as the buttons do: a hint goes, an end dialog
        // waits for a button.
        Escape();
        EXPECT_EQ(std::string(c.dialog) != "hint", Shows(c.dialog));
    }
    ExpectOnlyInterrupts(cuts);
}

// The board fires a level's end once: an interrupt that cuts its handler
// before the dialog shows leaves it owed, and the next frame opens it, held
// for its reading as ever, then taking clicks.
TEST_F(PlayScreenTest, ALevelsEndCutBeforeItsDialogShowsOpensItOnTheNextFrame) {
    const DialogCase cases[] = {
        {"lost", 8, true, [&] { Lose(); }, "set_text"},
        {"won", 8, true, [&] { Win(); }, "window_show"},
        {"episode", 12, true, [&] { Win(); }, "episodes_won"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + ", cut in " + c.cut);
        Play(c.level, c.hints_seen);
        CutNextCall(c.cut);
        c.open();
        ASSERT_TRUE(FramesUntil([&] { return Shows(c.dialog); })) << "the cut end left no dialog";
        EXPECT_TRUE(Held(c.dialog));
        EXPECT_TRUE(FramesUntil([&] { return !Held(c.dialog); }));
        EXPECT_TRUE(Shows(c.dialog));
        if (std::string(c.dialog) == "lost") {
            EXPECT_NE("", TextAt("lost/reason")) << "the reason was cut";
        }
    }
    ExpectOnlyInterrupts(std::size(cases));
}

// Only an interrupt leaves a level's end owed. Any other error, standard or
// not, would only come again on every frame: the log says it once.
TEST_F(PlayScreenTest, ALevelsEndThatFailsIsLoggedOnceNotOnEveryFrame) {
    for (const char* error :
         {"NameError", "LoadError", "NotImplementedError", "SystemStackError"}) {
        SCOPED_TRACE(error);
        Play(8);
        const size_t first = log_.Lines().size();
        {
            EveryCallRaises raising(*this, "set_text", error);
            Lose();
            for (int frame = 0; frame < 50; ++frame) {
                Frame();
            }
        }
        const std::vector<std::string> complaints = Complaints(first);
        const auto says_it = [](const std::string& line) {
            return line.find(kRaised) != std::string::npos;
        };
        EXPECT_EQ(1u, complaints.size());
        EXPECT_TRUE(std::all_of(complaints.begin(), complaints.end(), says_it))
            << ::testing::PrintToString(complaints);
    }
}

// A hint or the pause that an interrupt cuts as it opens or closes never
// leaves the board standing still with no dialog: within a few frames the
// time runs or a dialog is up, and answering what comes up lets the level go
// on. A hint cut before it showed is not marked seen, and no text a cut left
// behind shows beside a later hint's.
TEST_F(PlayScreenTest, AHintOrThePauseCutHalfwayNeverLeavesAStillBoardWithNoDialog) {
    struct Case {
        const char* what;
        std::function<void()> before;  // up to the cut
        const char* cut;               // as CutNextCall's
        std::function<void()> cut_step;
        const char* hint = nullptr;  // the hint the cut step was to show
    };
    const auto read = [&](const char* dialog) {
        ASSERT_TRUE(FramesUntil([&] { return !Held(dialog); }));
    };
    const auto token_hint = [&] { Fire("token_appear"); };
    const auto token_hint_read = [&] {
        Fire("token_appear");
        read("hint");
    };
    const auto two_hints_first_read = [&] {
        Fire("token_appear");
        Fire("remove_row_appear");
        read("hint");
    };
    const auto escape = [&] { Escape(); };
    const Case cases[] = {
        {"a hint opening", [] {}, "window_show", token_hint, "token"},
        {"a hint opening, its text shown", [] {}, "game_dialog_open", token_hint, "token"},
        {"a hint closing", token_hint_read, "call_functor", escape},
        {"the waiting hint opening", two_hints_first_read, "window_show", escape, "remove_row"},
        {"the pause opening", [] {}, "window_show", escape},
        {"the pause closing", escape, "call_functor", escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", cut in " + c.cut);
        Play(2, false);
        ASSERT_FALSE(Shows("hint"));
        c.before();
        CutNextCall(c.cut);
        const uint32_t cut_at = Board().game_time;
        c.cut_step();
        EXPECT_TRUE(FramesUntil(
            [&] { return Board().game_time > cut_at || Shows("hint") || Shows("pause"); }, 5))
            << "the board stands still with no dialog";
        // Whatever comes up, answered once its buttons take clicks.
        bool hint_showed = false;
        for (int answer = 0; answer < 4 && (Shows("hint") || Shows("pause")); ++answer) {
            EXPECT_GE(1u, HintTextsShown().size()) << ::testing::PrintToString(HintTextsShown());
            hint_showed = hint_showed || (c.hint != nullptr && HintShows(c.hint));
            const char* dialog = Shows("hint") ? "hint" : "pause";
            read(dialog);
            Escape();
            Frame();
        }
        ASSERT_FALSE(Shows("hint") || Shows("pause")) << "answered, it stays";
        if (c.hint != nullptr) {
            EXPECT_EQ(hint_showed, HintSeen(c.hint))
                << (hint_showed ? "shown, not marked seen" : "marked seen, never shown");
        }
        const uint32_t answered_at = Board().game_time;
        EXPECT_TRUE(FramesUntil([&] { return Board().game_time > answered_at; }, 5))
            << "the level stands still";
        Fire("chain_appear");
        EXPECT_TRUE(HintShows("chain"));
        EXPECT_EQ(std::vector<std::string>{"chain"}, HintTextsShown());
    }
    ExpectOnlyInterrupts(std::size(cases));
}

// The pause the player asks for takes clicks at once. The pause the game
// opens itself, as the window loses the focus or the player goes quiet,
// holds its buttons back for as long as the game sleeps and a moment after
// it wakes; an Escape meanwhile does nothing, afterwards it resumes.
TEST_F(PlayScreenTest, ThePauseTheGameOpensItselfWaitsForTheGameToWake) {
    Play(8);
    Escape();
    ASSERT_TRUE(Shows("pause"));
    EXPECT_FALSE(Held("pause")) << "the player's own pause holds its buttons back";
    Escape();
    ASSERT_FALSE(Shows("pause"));

    Deactivate();
    ASSERT_TRUE(Shows("pause"));
    EXPECT_FALSE(At("board").visible);
    EXPECT_EQ(2 * kReadingFrames + 1, FramesHeld("pause", 2 * kReadingFrames))
        << "the buttons woke while the game slept";
    EXPECT_LT(Light("pause"), 0.5f);
    Activate();
    Escape();
    EXPECT_TRUE(Shows("pause")) << "the Escape that woke the game resumed the level";
    ExpectHeldFor("pause", kWakingFrames);
    Escape();
    EXPECT_FALSE(Shows("pause"));
    EXPECT_TRUE(At("board").visible);
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// A hint or an end dialog that is up as the game falls asleep holds its
// buttons back until a moment after it wakes, though it was read long ago;
// the level's pause does not open over it.
TEST_F(PlayScreenTest, ADialogUpAsTheGameSleepsWaitsForItToWake) {
    const DialogCase cases[] = {
        {"hint", 2, false, [&] { At("board").CallHandler("timer_tutorial"); }},
        {"lost", 8, true, [&] { Lose(); }},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        Play(c.level, c.hints_seen);
        c.open();
        ASSERT_TRUE(FramesUntil([&] { return Shows(c.dialog) && !Held(c.dialog); }));
        Deactivate();
        EXPECT_FALSE(Shows("pause"));
        EXPECT_TRUE(Held(c.dialog));
        Frame(kPaceFrame);
        Activate();
        Escape();
        EXPECT_TRUE(Shows(c.dialog)) << "the Escape that woke the game closed it";
        ExpectHeldFor(c.dialog, kWakingFrames);
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// A win that finishes an episode says, before the level's own end dialog,
// what it opened and where to find it; a win inside an episode, or a replay
// of an episode's last level, opened nothing and says nothing. A Go on cut
// by an interrupt leaves the word up, and pressed again it leads on.
TEST_F(PlayScreenTest, AWinThatFinishesAnEpisodeSaysWhatItOpened) {
    const char* const episodes[] = {"morning_pond", "garden_paths", "lantern_hall",
                                    "starfall_summit"};
    struct Case {
        const char* what;
        int level;
        int newest;           // 0: the level is the newest open
        const char* episode;  // the word shown, or null
        std::vector<const char*> says;
        const char* end_dialog;
        const char* cut = nullptr;  // as DialogCase's, in the Go on
    };
    const Case cases[] = {
        {"the first episode", 6, 0, "morning_pond", {"Morning Pond", "Pond garden", "Extras"}, "won"},
        {"the third episode", 18, 0, "lantern_hall", {"Lantern Hall", "Night garden", "Extras"}, "won"},
        {"the last episode", 24, 0, "starfall_summit", {"Starfall Summit", "Extras"}, "finished"},
        {"inside an episode", 5, 0, nullptr, {}, "won"},
        {"a replay", 6, 10, nullptr, {}, "won"},
        {"a Go on cut", 12, 0, "garden_paths", {"Garden Paths"}, "won", "Window#set_state"},
    };
    size_t cuts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.level, true, c.newest);
        Win();
        ASSERT_TRUE(FramesUntil([&] { return Shows("episode") || Shows(c.end_dialog); }));
        if (c.episode == nullptr) {
            EXPECT_FALSE(Shows("episode"));
            continue;
        }
        ASSERT_TRUE(Shows("episode"));
        EXPECT_FALSE(Shows(c.end_dialog)) << "both dialogs at once";
        for (const char* episode : episodes) {
            EXPECT_EQ(episode == std::string(c.episode), Shows(std::string("episode/") + episode))
                << episode;
        }
        const std::string text =
            dynamic_cast<gui::TextBox&>(At(std::string("episode/") + c.episode)).text;
        for (const char* part : c.says) {
            EXPECT_NE(std::string::npos, text.find(part)) << text;
        }
        ASSERT_TRUE(FramesUntil([&] { return !Held("episode"); }));
        if (c.cut != nullptr) {
            CutNextCall(c.cut);
            ++cuts;
            Eval("game_episode_seen");
            Frame();
            ASSERT_TRUE(Shows("episode")) << "the cut Go on left no dialog";
            EXPECT_FALSE(Held("episode"));
        }
        Eval("game_episode_seen");
        Frame();
        EXPECT_FALSE(Shows("episode"));
        EXPECT_TRUE(Shows(c.end_dialog));
    }
    ExpectOnlyInterrupts(cuts);
}

}  // namespace

}  // namespace contenttest
