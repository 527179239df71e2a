#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/uni_button.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using Strings = std::vector<std::string>;

class UniButtonTest : public WidgetTest {
protected:
    UniButtonTest() {
        script::Engine::Instance()->Eval("$clicks = 0; $inner = 0; $own = 0");
        Show(
            "<gui><unibutton id='u' x='100' y='100' w='100' h='40'>"
            "<image id='base' w='100' h='40' color='333333'>"
            "<handlers><handler name='on_update'>$inner += 1</handler></handlers></image>"
            "<default id='named'><image w='100' h='40' color='ff0000'/></default>"
            "<active visible='true'><image w='100' h='40' color='00ff00'/></active>"
            "<pressed><image w='100' h='40' color='0000ff'/></pressed>"
            "<disabled><image w='100' h='40' color='808080'/></disabled>"
            "<handlers><handler name='on_click'>$clicks += 1</handler>"
            "<handler name='on_update'>$own += 1</handler></handlers>"
            "</unibutton></gui>");
        // Past the frame of the load, whose update pass stops early.
        Frame();
        script::Engine::Instance()->Eval("$inner = 0");
    }

    // The looks shown, by name.
    Strings Shown() {
        Strings shown;
        for (const core::ptr<gui::Window>& child : Find<gui::UniButton>("u").children.GetEntries()) {
            if (child->visible && child->name != "base") {
                shown.push_back(child->name);
            }
        }
        return shown;
    }
};

TEST_F(UniButtonTest, TheLookOfTheClickStateIsShownOverTheOtherChildren) {
    EXPECT_EQ(ChildNames(Find<gui::UniButton>("u")),
              Strings({"disabled", "pressed", "active", "default", "base"}));
    struct Step {
        const char* name;
        std::function<void()> act;
        Strings shown;
        const char* clicks;
    };
    const Step steps[] = {
        {"loaded", [] {}, {"default"}, "0"},
        {"hovered", [&] { MoveTo(150, 120); }, {"active"}, "0"},
        {"pressed", [&] { Press(); }, {"pressed"}, "0"},
        {"released", [&] { Release(); }, {"active"}, "1"},
        {"left", [&] { MoveTo(0, 0); }, {"default"}, "1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(Global("$clicks"), step.clicks);
    }
    // The button's own "on_update" never runs; its children are updated.
    EXPECT_EQ(Global("$own"), "0");
    EXPECT_EQ(Global("$inner"), "4");
    // The looks are drawn over the other children: the base first.
    EXPECT_EQ(Pictures(), Strings({"plain 1", "plain 1"}));
    EXPECT_EQ(device_.tiles[0].colour.r, 0.2f);
    EXPECT_EQ(device_.tiles[1].colour.r, 1.0f);
}

TEST_F(UniButtonTest, DisablingShowsTheDisabledLookAndEnablingTheCurrentState) {
    MoveTo(150, 120);
    script::Engine::Instance()->Eval("RootWindow.get_child('u').enabled = false; $inner = 0");
    Frame();
    EXPECT_EQ(Shown(), Strings({"disabled"}));
    // The frame that switched to the disabled look updated no child.
    EXPECT_EQ(Global("$inner"), "0");
    Frame();
    EXPECT_EQ(Global("$inner"), "1");
    // Enabled again under the pointer, it shows the hovered look at once.
    script::Engine::Instance()->Eval("RootWindow.get_child('u').enabled = true");
    Frame();
    EXPECT_EQ(Shown(), Strings({"active"}));
}

}  // namespace
}  // namespace guitest
