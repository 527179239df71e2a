/*
 * Exercises the two check box kinds: one drawn from named pictures, and one whose looks are child
 * windows. Both are bound to a context value through value_key. Handlers append event names to the
 * script global $events. The tests click through the fixture and compare the bound value, checked,
 * Pictures() or the visible looks. The looks are read through ShownLooks, which walks a box's
 * children in reverse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/context.h"
#include "gui/checkbox.h"
#include "gui/uni_checkbox.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using Strings = std::vector<std::string>;

// Check boxes of both kinds bound to shared values and clicked as a player
// clicks them.
class CheckBoxTest : public WidgetTest {
protected:
    // Registers the four textures the picture-based box may draw and empties $events before any
    // handler appends to it.
    CheckBoxTest() {
        for (const char* look : {"off", "over", "down", "mark"}) {
            Picture(std::string("gfx/") + look + ".png");
        }
        script::Engine::Instance()->Eval("$events = []");
    }

    // Which looks of the window-made box are shown, in drawing order.
    Strings ShownLooks(const gui::Window& box) {
        Strings shown;
        // Children are walked in reverse, so a box whose children are checkmark, active, default
        // reports its visible looks as default then checkmark.
        for (auto it = box.children.GetEntries().rbegin(); it != box.children.GetEntries().rend();
             ++it) {
            if ((*it)->visible) {
                shown.push_back((*it)->name);
            }
        }
        return shown;
    }
};

// The handlers sit in XML, so &lt;&lt; is the script's << append. on_click records the script
// global $sound, which the test sets to nil, not the bound context value.
constexpr const char* kHandlers =
    "<handlers><handler name='on_check'>$events &lt;&lt; 'check'</handler>"
    "<handler name='on_uncheck'>$events &lt;&lt; 'uncheck'</handler>"
    "<handler name='on_click'>$events &lt;&lt; 'click:' + $sound.inspect</handler>"
    "<handler name='on_update'>$events &lt;&lt; 'update'</handler></handlers>";

TEST_F(CheckBoxTest, EachClickTogglesTheBoundValueThenRunsItsHandlers) {
    // The same behaviour is checked for both kinds of box, with identical bindings and handlers.
    const std::string boxes[] = {
        std::string("<checkbox id='box' x='10' y='10' w='20' h='20' value_key='sound' "
                    "default='gfx/off.png' checkmark='gfx/mark.png'>") +
            kHandlers + "</checkbox>",
        std::string("<unicheckbox id='box' x='10' y='10' w='20' h='20' value_key='sound'>") +
            kHandlers + "<default/><checkmark/></unicheckbox>",
    };
    struct Start {
        const char* name;
        core::Value value;
        bool first_click_checks;
    };
    // An absent key and false both start unchecked, so the first click checks. The text "yes"
    // starts checked, so the first click unchecks.
    const Start starts[] = {
        {"missing key", core::Value(), true},
        {"text yes", core::Value("yes"), false},
        {"false", core::Value(false), true},
    };
    for (const std::string& box : boxes) {
        for (const Start& start : starts) {
            // The first 12 characters, "<checkbox id" or "<unicheckbox", tell the two kinds apart
            // in a failure message.
            SCOPED_TRACE(box.substr(0, 12) + start.name);
            // The context is rebuilt for every case, so a value stored by the previous case cannot
            // decide the starting state.
            core::Context::Destroy();
            // An unset start value means the key is left absent rather than stored.
            if (start.value.type != core::Value::UNSET) {
                core::Context::Instance()->Set("sound", start.value);
            }
            Show("<gui>" + box + "</gui>");
            auto& checkable = Find<gui::CheckableWindow>("box");
            EXPECT_EQ(checkable.checked, !start.first_click_checks);
            script::Engine::Instance()->Eval("$sound = nil; $events = []");
            Click(20, 20);
            const bool now = start.first_click_checks;
            // Whatever the starting type, missing or text, a click stores a boolean.
            EXPECT_EQ(core::Context::Instance()->Get("sound").type, core::Value::BOOL);
            EXPECT_EQ(core::Context::Instance()->Get("sound").AsBool(), now);
            EXPECT_EQ(checkable.checked, now);
            Click(20, 20);
            EXPECT_EQ(core::Context::Instance()->Get("sound").AsBool(), !now);
            const std::string first = now ? "check" : "uncheck";
            const std::string second = now ? "uncheck" : "check";
            // A check box runs no "on_update".
            EXPECT_EQ(Global("$events"),
                      "[\"" + first + "\", \"click:nil\", \"" + second + "\", \"click:nil\"]");
        }
    }
}

TEST_F(CheckBoxTest, ThePictureFollowsTheClickStateAndTheMarkTheValue) {
    Show(
        "<gui><checkbox id='box' x='10' y='10' w='20' h='20' default='gfx/off.png' "
        "active='gfx/over.png' pressed='gfx/down.png' checkmark='gfx/mark.png'/>"
        "<checkbox id='sparse' x='100' y='10' w='20' h='20' default='gfx/off.png' "
        "checkmark='gfx/mark.png'/></gui>");
    // The first entry is the box at x = 10, the second the sparse box at x = 100.
    EXPECT_EQ(Pictures(), Strings({"gfx/off.png 1", "gfx/off.png 1"}));
    MoveTo(20, 20);
    EXPECT_EQ(Pictures(), Strings({"gfx/over.png 1", "gfx/off.png 1"}));
    Press();
    EXPECT_EQ(Pictures(), Strings({"gfx/down.png 1", "gfx/off.png 1"}));
    Release();
    // Releasing over the box completes a click. The hovered picture returns and the mark is drawn
    // after it.
    EXPECT_EQ(Pictures(), Strings({"gfx/over.png 1", "gfx/mark.png 1", "gfx/off.png 1"}));
    MoveTo(0, 0);
    EXPECT_EQ(Pictures(), Strings({"gfx/off.png 1", "gfx/mark.png 1", "gfx/off.png 1"}));
    // Without pictures for the hovered and pressed states only the mark shows.
    Click(110, 20);
    Press();
    // The sparse box draws only its mark, with no normal picture, while hovered and while pressed.
    EXPECT_EQ(Pictures(), Strings({"gfx/off.png 1", "gfx/mark.png 1", "gfx/mark.png 1"}));
}

TEST_F(CheckBoxTest, AWindowMadeBoxShowsTheLookOfItsStateUnderItsMark) {
    // The default look asks to be hidden and renamed, and a stray image and an unknown tag sit
    // among the looks.
    Show(
        "<gui><unicheckbox id='box' x='10' y='10' w='20' h='20' value_key='music'>"
        "<default id='renamed' visible='false'/><active/><checkmark/>"
        "<image id='stray' w='5' h='5'/><unknown/></unicheckbox></gui>");
    gui::UniCheckbox& box = Find<gui::UniCheckbox>("box");
    // Only the looks become windows, named after their tags.
    EXPECT_EQ(ChildNames(box), Strings({"checkmark", "active", "default"}));
    // The default look shows despite visible='false'.
    EXPECT_EQ(ShownLooks(box), Strings({"default"}));
    struct Step {
        const char* name;
        std::function<void()> act;
        Strings shown;
    };
    // A click on music, which starts absent, checks the box, so the mark appears at release.
    // Setting music to false and running a frame leaves the mark. The next click then turns false
    // into true, so the box stays checked.
    const Step steps[] = {
        {"hovered", [&] { MoveTo(20, 20); }, {"active"}},
        // No "pressed" look: nothing of the states shows while pressed.
        {"pressed", [&] { Press(); }, {}},
        {"checked", [&] { Release(); }, {"active", "checkmark"}},
        {"left", [&] { MoveTo(0, 0); }, {"default", "checkmark"}},
        // A value changed elsewhere shows only after the next click.
        {"set elsewhere", [&] { core::Context::Instance()->Set("music", core::Value(false)); Frame(); },
         {"default", "checkmark"}},
        {"clicked again", [&] { Click(20, 20); }, {"active", "checkmark"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(ShownLooks(box), step.shown);
    }
}

TEST_F(CheckBoxTest, AWindowMadeBoxBoundToTrueShowsItsMarkFromItsFirstUpdate) {
    // Music is true before the box is shown, so the box starts checked.
    core::Context::Instance()->Set("music", core::Value(true));
    Show(
        "<gui><unicheckbox id='box' x='100' y='100' w='20' h='20' value_key='music'>"
        "<default><text id='label' text='Music'>"
        "<handlers><handler name='on_update'>$events &lt;&lt; 'inner'</handler></handlers>"
        "</text></default><checkmark/></unicheckbox></gui>");
    gui::UniCheckbox& box = Find<gui::UniCheckbox>("box");
    // Before any frame only the default look is visible, even though the bound value is true.
    EXPECT_EQ(ShownLooks(box), Strings({"default"}));
    // The first frame's update shows the mark.
    Frame();
    EXPECT_EQ(ShownLooks(box), Strings({"default", "checkmark"}));
    // The windows inside the looks are drawn but never updated.
    EXPECT_EQ(Global("$events"), "[]");
}

}  // namespace
}  // namespace guitest
