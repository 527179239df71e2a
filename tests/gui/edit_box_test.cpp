#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "gui/edit_box.h"
#include "gui/root_window.h"
#include "platform/virtual_keys.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/text_mesh.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::EditBox;
using Strings = std::vector<std::string>;

// A name screen: two boxes and a button lying under the first box's right
// end, so that any click that slips through would press it.
class EditBoxTest : public WidgetTest {
protected:
    EditBoxTest() {
        script::Engine::Instance()->Eval("$changes = []; $enters = 0; $clicks = 0");
    }

    void ShowNameScreen(const std::string& first = "", const std::string& second = "") {
        Show(
            "<gui><clickable id='ok' x='150' y='100' w='100' h='30'>"
            "<handlers><handler name='on_click'>$clicks += 1</handler></handlers></clickable>"
            "<edit id='name' x='100' y='100' w='100' h='30' font='sans_20.xml' "
            "value_key='player' " +
            first +
            "><handlers><handler name='on_change'>$changes &lt;&lt; $value</handler>"
            "<handler name='on_enter'>$enters += 1</handler></handlers></edit>"
            "<editbox id='other' x='100' y='200' w='100' h='30' font='sans_20.xml' " +
            second + "/></gui>");
    }
    std::string Player() { return core::Context::Instance()->Get("player").ToString(); }
    bool Focused(const std::string& path) {
        return gui::RootWindow::Instance()->HasFocus(&Find<EditBox>(path));
    }
};

TEST_F(EditBoxTest, AClickGivesTheFocusAndTypingEditsTheBoxAlone) {
    ShowNameScreen();
    EXPECT_FALSE(Focused("name"));
    // Any button gives the focus; the right one here.
    MoveTo(120, 110);
    Press(1);
    Release(1);
    EXPECT_TRUE(Focused("name"));
    // Typed characters come from the keyboard as the game's bytes.
    MoveTo(120, 210);
    Type("Ren\xE9");
    EXPECT_EQ(Player(), "Ren\xE9");
    EXPECT_EQ(core::Context::Instance()->Get("player").type, core::Value::STRING);
    EXPECT_EQ(core::Context::Instance()->Get("$").ToString(), "Ren\xE9");
    EXPECT_EQ(Find<EditBox>("other").GetValue().ToString(), "");
    // Scripts see each text as a valid UTF-8 String.
    EXPECT_EQ(Global("$changes.map(&:valid_encoding?).all?"), "true");
    EXPECT_EQ(Global("($changes == ['R', 'Re', 'Ren', \"Ren\\u00e9\"])"), "true");
    // A click elsewhere leaves the focus where it is.
    Click(400, 400);
    Type("!");
    EXPECT_EQ(Player(), "Ren\xE9!");
}

TEST_F(EditBoxTest, TheFocusComesWithFocusedAtLoadOrFromAScript) {
    ShowNameScreen("focused='true'", "focused='yes'");
    // Both asked: the box made last holds it.
    EXPECT_FALSE(Focused("name"));
    EXPECT_TRUE(Focused("other"));
    script::Engine::Instance()->Eval("RootWindow.set_focus('name')");
    EXPECT_TRUE(Focused("name"));
    EXPECT_FALSE(Focused("other"));
    Type("Al");
    EXPECT_EQ(Player(), "Al");
}

TEST_F(EditBoxTest, EnterAndSpaceTypedIntoAFocusedBoxPressNoButton) {
    ShowNameScreen("focused='true'");
    MoveTo(180, 110);  // over the box and the button
    Type("Ann");
    Tap(platform::kVkEnter);
    KeyDown(platform::kVkSpace);
    Type(" ");
    KeyUp(platform::kVkSpace);
    Type("Lee");
    EXPECT_EQ(Player(), "Ann Lee");
    EXPECT_EQ(Global("$enters"), "1");
    EXPECT_EQ(Global("$clicks"), "0");
    // Without a focused box the same keys click at the pointer.
    Show("<gui><clickable id='ok' x='150' y='100' w='100' h='30'>"
         "<handlers><handler name='on_click'>$clicks += 1</handler></handlers></clickable></gui>");
    MoveTo(180, 110);
    Tap(platform::kVkEnter);
    Tap(platform::kVkSpace);
    EXPECT_EQ(Global("$clicks"), "2");
}

TEST_F(EditBoxTest, BackspaceRemovesOneByteAndLogsTheText) {
    ShowNameScreen("focused='true'");
    Type("ab");
    KeyDown(platform::kVkBackspace);
    // Held down over frames it removes one byte only.
    Frame();
    Frame();
    KeyUp(platform::kVkBackspace);
    EXPECT_EQ(Player(), "a");
    Tap(platform::kVkBackspace);
    EXPECT_EQ(Player(), "");
    EXPECT_EQ(core::Context::Instance()->Get("$").type, core::Value::STRING);
    Tap(platform::kVkBackspace);
    EXPECT_EQ(LinesStartingWith("EditBox::Keydown"),
              Strings({"EditBox::Keydown ab (2)", "EditBox::Keydown ABs a (1)",
                       "EditBox::Keydown a (1)", "EditBox::Keydown ABs  (0)",
                       "EditBox::Keydown  (0)"}));
    // The empty box ran no handler for the last Backspace; the one before
    // passed the empty text, which scripts see as nil.
    EXPECT_EQ(Global("$changes"), "[\"a\", \"ab\", \"a\", nil]");
}

TEST_F(EditBoxTest, MaxSizeLimitsTypingButLeavesALongerSharedValueAlone) {
    struct Case {
        const char* limit;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"max_size='3'", "abcd", "abc"},
        {"max_size='0'", "abcd", "abcd"},
        {"max_size='-2'", "abcd", "abcd"},
        {"", "abcdefgh", "abcdefgh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        core::Context::Instance()->Set("player", core::Value(""));
        ShowNameScreen(std::string("focused='true' ") + c.limit);
        Type(c.typed);
        EXPECT_EQ(Player(), c.kept);
    }
    core::Context::Instance()->Set("player", core::Value(""));
    ShowNameScreen("focused='true' max_size='3'");
    Type("abc");
    Tap(platform::kVkBackspace);
    Type("xy");
    EXPECT_EQ(Player(), "abx");
    // A longer value from elsewhere is shown and kept whole, whether it
    // arrives while the screen is up or is there when it loads; typing adds
    // nothing to it, Backspace still shortens it.
    core::Context::Instance()->Set("player", core::Value("Bartholomew"));
    EXPECT_EQ(Player(), "Bartholomew");
    EXPECT_EQ(Find<EditBox>("name").GetValue().ToString(), "Bartholomew");
    Show("<gui/>");
    core::Context::Instance()->Set("player", core::Value("Maximilian"));
    ShowNameScreen("focused='true' max_size='4'");
    EXPECT_EQ(Player(), "Maximilian");
    Type("x");
    EXPECT_EQ(Player(), "Maximilian");
    Tap(platform::kVkBackspace);
    EXPECT_EQ(Player(), "Maximilia");
}

TEST_F(EditBoxTest, TheCaretBlinksAtTheTextsEndWhileTheBoxHoldsTheFocus) {
    const core::ptr<render::IFont> font = render::FontManager::Instance()->Get("sans_20.xml");
    const float width = font->GetTextWidth("Kim");
    struct Case {
        const char* align;
        float caret_left;
        int32_t click_x;  // on the text, which the alignment moves
    };
    const Case cases[] = {
        {"left", 100 + width, 110}, {"right", 100, 90}, {"center", 100 + width * 0.5f, 100}};
    uint32_t start = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        start += 10000;
        SetTime(start);
        MoveTo(0, 0);
        core::Context::Instance()->Set("player", core::Value("Kim"));
        ShowNameScreen(std::string("align='") + c.align + "'");
        auto caret = [&] { return CallsStartingWith(Drawn(), "FillRect"); };
        // The caret's visible phase, but no focus: no caret.
        SetTime(start + 300);
        Frame();
        EXPECT_TRUE(caret().empty());
        Click(c.click_x, 110);
        EXPECT_TRUE(Focused("name"));
        const Strings drawn = Drawn();
        const Strings shown = CallsStartingWith(drawn, "FillRect");
        ASSERT_EQ(shown.size(), 1u);
        char expected[64];
        std::snprintf(expected, sizeof(expected), "FillRect 0 0 4 %g 1 1 1 1",
                      static_cast<double>(font->GetLineHeight()));
        EXPECT_EQ(shown[0], expected);
        // Moved to the text's right end, at the box's top.
        const Strings moves = CallsStartingWith(drawn, "MultiplyWorld");
        ASSERT_FALSE(moves.empty());
        std::snprintf(expected, sizeof(expected), " %g 0 1 0 100 0 0 1",
                      static_cast<double>(c.caret_left));
        EXPECT_NE(moves.back().find(expected), std::string::npos) << moves.back();
        // It blinks every 300 ms.
        SetTime(start + 600);
        Frame();
        EXPECT_TRUE(caret().empty());
        SetTime(start + 900);
        Frame();
        EXPECT_EQ(caret().size(), 1u);
    }
}

TEST_F(EditBoxTest, AFocusedBoxThatGoesAwayGivesTheKeysBackToTheTree) {
    ShowNameScreen("focused='true'");
    Show("<gui><edit id='free' x='100' y='100' w='100' h='30' font='sans_20.xml' "
         "value_key='free'/></gui>");
    // The load emptied the focus: typed text reaches the box under the pointer.
    MoveTo(120, 110);
    Type("xy");
    EXPECT_EQ(core::Context::Instance()->Get("free").ToString(), "xy");
    EXPECT_FALSE(Focused("free"));
}

// The game quitting while a name is being typed: the root and the box go
// with the other process-wide objects, the box still holding the focus and
// a script object still holding the box.
TEST_F(EditBoxTest, QuittingWhileABoxHoldsTheFocusEndsCleanly) {
    EXPECT_EXIT(
        {
            ShowNameScreen("focused='true'");
            script::Engine::Instance()->Eval("$kept = RootWindow.get_child('name')");
            MoveTo(120, 110);
            Type("Ann");
            std::exit(Focused("name") && Player() == "Ann" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace guitest
