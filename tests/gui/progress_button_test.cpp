#include "gui/progress_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/button.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::ProgressButton;
using Strings = std::vector<std::string>;

class ProgressButtonTest : public WidgetTest {
protected:
    ProgressButtonTest() {
        ProgressButton::Register();
        for (const char* look : {"default", "active", "pressed"}) {
            Picture(std::string("gfx/") + look + ".png");
        }
        script::Engine::Instance()->Eval("$clicks = 0; $updates = 0");
    }
};

// Two buttons alike but for their tag: the image button follows a state
// switch and runs "on_update", the progress button neither.
TEST_F(ProgressButtonTest, ItIsTheImageButtonThatKeepsStill) {
    std::string screen = "<gui>";
    for (const char* tag : {"button", "progress_button"}) {
        screen += std::string("<") + tag + " id='" + tag +
                  "' x='100' y='100' w='200' h='50' default='gfx/default.png' "
                  "active='gfx/active.png' pressed='gfx/pressed.png' switch2='200'>"
                  "<states><s name='away' x='500' y='100' w='200' h='50' alpha='0.5'/></states>"
                  "<handlers><handler name='on_click'>$clicks += 1</handler>"
                  "<handler name='on_update'>$updates += 1</handler></handlers></" +
                  tag + ">";
    }
    Show(screen + "</gui>");
    const gui::Button& plain = Find<gui::Button>("button");
    ProgressButton& still = Find<ProgressButton>("progress_button");
    Frame();  // the frame of the screen's arrival updates nothing

    script::Engine::Instance()->Eval(
        "RootWindow.get_child('button').set_state('away', 400);"
        "RootWindow.get_child('progress_button').set_state('away', 400)");
    SetTime(1200);
    Frame();
    SetTime(1400);
    Frame();
    EXPECT_EQ(plain.rect.left, 500.0f);
    EXPECT_EQ(still.rect.left, 100.0f);
    EXPECT_EQ(still.current_state.alpha, 1.0f);
    EXPECT_EQ(Global("$updates"), "2");

    // Its pictures and clicks are the image button's (the other one stands
    // away, half faded).
    MoveTo(150, 120);
    SetTime(1500);
    EXPECT_EQ(Pictures(),
              Strings({"gfx/default.png 0.5", "gfx/default.png 1", "gfx/active.png 0.5"}));
    Press();
    EXPECT_EQ(Pictures(), Strings({"gfx/default.png 0.5", "gfx/pressed.png 1"}));
    Release();
    EXPECT_EQ(Global("$clicks"), "1");
}

// A steady picture is drawn with the alpha modulation at 1; the caption
// after it then goes without the alpha modulation on the progress button and
// without the colour modulation on the image button.
TEST_F(ProgressButtonTest, TheCaptionFollowsTheSteadyPictureWithoutTheAlphaModulation) {
    dir_.Write("styles/captioned.xml",
               "<style><text_font name='sans_20.xml'/><size x='200' y='50'/></style>");
    struct Case {
        const char* tag;
        const char* cleared;
    };
    const Case cases[] = {{"progress_button", "ClearAlphaModulation"},
                          {"button", "ClearColorModulation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Show(std::string("<gui><") + c.tag +
             " id='b' x='100' y='100' default='gfx/default.png' text='OK' "
             "style='styles/captioned.xml'/></gui>");
        Strings modulation;
        for (const std::string& call : Drawn()) {
            if (call.rfind("DrawTile", 0) == 0) {
                modulation.push_back("picture");
            } else if (call.rfind("DrawVertexBuffer", 0) == 0) {
                modulation.push_back("caption");
            } else if (call.find("Modulat") != std::string::npos) {
                modulation.push_back(call);
            }
        }
        EXPECT_EQ(modulation, Strings({"PushModulation", "ModulateAlpha 1", "picture", c.cleared,
                                       "caption", "PopModulation"}));
    }
}

}  // namespace
}  // namespace guitest
