/*
 * Checks how windows build themselves from XML: base attributes, colours, states, handlers,
 * tooltips, files named by a container, and the tags the factory knows. Most tests construct a
 * window directly from an element that the GuiTest fixture parses, then read its public fields
 * back; the others load a whole screen or text, which goes through WindowFactory and so also runs
 * on_init and on_load handlers. The last test registers a replacement creator and destroys the
 * factory singleton, so it checks how a fresh factory behaves after Destroy.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/drawable_window.h"
#include "gui/window.h"
#include "gui/window_factory.h"
#include "gui_fixture.h"
#include "script/engine.h"
#include "support/rect_edges.h"

namespace guitest {
namespace {

using WindowPtr = core::ptr<gui::Window>;

using testsupport::Edges;

class WindowXmlTest : public GuiTest {};

TEST_F(WindowXmlTest, BaseAttributesSetTheirFields) {
    struct Case {
        const char* xml;
        // Left, top, right and bottom, in the order Edges returns them.
        std::vector<float> rect;
        const char* name;
        bool visible;
        uint32_t lod;
        uint32_t max_lod;
        uint32_t switch_time;
        int32_t tabstop;
    };
    // x, y, w and h give left and top plus width and height, so x=10 w=30 makes right 40 and y=20
    // h=40 makes bottom 60. Reversed edges are ordered: x=100 with right=40 gives left 40, right
    // 100. Text that is not a number reads as 0, and max_lod='-1' wraps to 4294967295. An empty
    // tabstop gives 0 where a missing one gives -1; visible='yes' stays true while 'TRUE' gives
    // false.
    const Case cases[] = {
        {"<w/>", {0, 0, 0, 0}, "", true, 0, 10, 1000, -1},
        {"<w id='ok' x='10' y='20' w='30' h='40'/>", {10, 20, 40, 60}, "ok", true, 0, 10, 1000, -1},
        {"<w left='5' top='6' right='50' bottom='60'/>", {5, 6, 50, 60}, "", true, 0, 10, 1000, -1},
        {"<w x='10' width='5' y='1' height='2'/>", {10, 1, 15, 3}, "", true, 0, 10, 1000, -1},
        {"<w x='100' right='40'/>", {40, 0, 100, 0}, "", true, 0, 10, 1000, -1},
        {"<w x='-5.5' y='2.25' w='1' h='1'/>",
         {-5.5f, 2.25f, -4.5f, 3.25f},
         "",
         true,
         0,
         10,
         1000,
         -1},
        {"<w visible='false' lod='3' max_lod='7' state_switch_time='250' tabstop='4'/>",
         {0, 0, 0, 0},
         "",
         false,
         3,
         7,
         250,
         4},
        {"<w visible='yes' tabstop=''/>", {0, 0, 0, 0}, "", true, 0, 10, 1000, 0},
        {"<w visible='TRUE' lod='many' max_lod='-1' x='abc'/>",
         {0, 0, 0, 0},
         "",
         false,
         0,
         4294967295u,
         1000,
         -1},
    };
    for (const Case& c : cases) {
        gui::Window window(Element(c.xml));
        EXPECT_EQ(c.rect, Edges(window.rect)) << c.xml;
        // The default state starts out with the same rect the window loaded.
        EXPECT_EQ(c.rect, Edges(window.states["default"].rect)) << c.xml;
        EXPECT_EQ(c.name, window.name) << c.xml;
        EXPECT_EQ(c.visible, window.visible) << c.xml;
        EXPECT_EQ(c.lod, window.lod) << c.xml;
        EXPECT_EQ(c.max_lod, window.max_lod) << c.xml;
        EXPECT_EQ(c.switch_time, window.state_switch_time) << c.xml;
        EXPECT_EQ(c.tabstop, window.tabstop) << c.xml;
        // A plain Window read this way is disabled whatever its attributes say.
        EXPECT_FALSE(window.enabled) << c.xml;
    }
}

TEST_F(WindowXmlTest, ColoursComeAsHexOrPerChannel) {
    struct Case {
        const char* xml;
        math::Color color;
    };
    // color takes hex pairs, RRGGBB or RRGGBBAA, so FF8000 gives green 128/255 and alpha 1. When
    // color is present the per-channel attributes are not used: 00FF00 with color_r 0.5 keeps red
    // at 0. An unreadable color such as 'zz' zeroes every channel, alpha included; with no colour
    // attributes the window is opaque white.
    const Case cases[] = {
        {"<w/>", {1, 1, 1, 1}},
        {"<w color='FF8000'/>", {1, 128 / 255.0f, 0, 1}},
        {"<w color='FF000080'/>", {1, 0, 0, 128 / 255.0f}},
        {"<w color_g='0.5'/>", {1, 0.5f, 1, 1}},
        {"<w color_r='0.25' color_b='0' color_a='0.75'/>", {0.25f, 1, 0, 0.75f}},
        {"<w color='00FF00' color_r='0.5'/>", {0, 1, 0, 1}},
        {"<w color='zz'/>", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        gui::DrawableWindow window(Element(c.xml));
        EXPECT_FLOAT_EQ(c.color.r, window.color.r) << c.xml;
        EXPECT_FLOAT_EQ(c.color.g, window.color.g) << c.xml;
        EXPECT_FLOAT_EQ(c.color.b, window.color.b) << c.xml;
        EXPECT_FLOAT_EQ(c.color.a, window.color.a) << c.xml;
        // Every DrawableWindow takes the fixture's render device.
        EXPECT_EQ(&render_, window.device);
    }
}

TEST_F(WindowXmlTest, StatesAreReadAndLoggedButTheDefaultIsTheLoadedRect) {
    gui::Window window(
        Element("<w id='door' x='1' y='2' w='3' h='4'><states>"
                "<s name='open' x='10' y='0' w='5' h='5' alpha='0.5'/>"
                "<s name='default' x='99' alpha='0.1'/><s alpha='2'/><s name='open' x='7'/>"
                "</states></w>"));
    // Each s element logs a line with its name and alpha, the unnamed one and the repeated name
    // included; the second 'open' has no alpha and logs 1.
    EXPECT_EQ((std::vector<std::string>{"ading state open for door (alpha=0.500000)",
                                        "ading state default for door (alpha=0.100000)",
                                        "ading state  for door (alpha=2.000000)",
                                        "ading state open for door (alpha=1.000000)"}),
              LinesStartingWith("ading state"));
    // Only three names remain, open, default and the empty name, because the later 'open' replaces
    // the earlier one.
    ASSERT_EQ(3u, window.states.size());
    // The replacement is whole, not merged: x=7 with no w or h gives {7, 0, 7, 0}.
    EXPECT_EQ((std::vector<float>{7, 0, 7, 0}), Edges(window.states["open"].rect));
    // The s element named default is read and logged but the default state keeps the loaded rect
    // {1, 2, 4, 6} and alpha 1.
    EXPECT_EQ((std::vector<float>{1, 2, 4, 6}), Edges(window.states["default"].rect));
    EXPECT_FLOAT_EQ(1.0f, window.states["default"].alpha);
    EXPECT_FLOAT_EQ(2.0f, window.states[""].alpha);
    EXPECT_EQ("default", window.current_state.name);
}

TEST_F(WindowXmlTest, HandlerElementsGiveCodeOrFunction) {
    struct Case {
        const char* handler;
        bool stored;
        const char* code;
        const char* function;
    };
    // When both are given, code is kept and function dropped. Text content has its blank runs
    // collapsed to single spaces and its ends trimmed, so "  a = 1\n   b = 2\t\n" gives "a = 1 b =
    // 2", while CDATA is taken as written and entities are decoded. Nothing is stored without a
    // name, without code or function, with only blanks, or for a tag other than handler.
    const Case cases[] = {
        {"<handler name='on_x' code='a = 1'/>", true, "a = 1", ""},
        {"<handler name='on_x' function='clicked'/>", true, "", "clicked"},
        {"<handler name='on_x' code='a' function='f'/>", true, "a", ""},
        {"<handler name='on_x'>  a = 1\n   b = 2\t\n</handler>", true, "a = 1 b = 2", ""},
        {"<handler name='on_x'><![CDATA[a = 1\n  b = 2]]></handler>", true, "a = 1\n  b = 2", ""},
        {"<handler name='on_x' code='x &lt; 2'/>", true, "x < 2", ""},
        {"<handler code='lost'/>", false, "", ""},
        {"<handler name='on_x'/>", false, "", ""},
        {"<handler name='on_x'>   </handler>", false, "", ""},
        {"<other name='on_x' code='lost'/>", false, "", ""},
    };
    for (const Case& c : cases) {
        gui::Window window(Element(std::string("<w><handlers>") + c.handler + "</handlers></w>"));
        ASSERT_EQ(c.stored ? 1u : 0u, window.handlers.size()) << c.handler;
        if (c.stored) {
            EXPECT_EQ(c.code, window.handlers["on_x"].code) << c.handler;
            EXPECT_EQ(c.function, window.handlers["on_x"].function) << c.handler;
        }
    }
}

TEST_F(WindowXmlTest, OnInitRunsBeforeTheChildrenExist) {
    script::Engine::Instance()->Eval("$order = []");
    core::ptr<gui::Container> screen = Load("init_order.xml");
    // outer's on_init ran before any of its children were read.
    EXPECT_EQ("[\"outer\", \"first\", \"inner\", \"deep\"]", Global("$order"));
    EXPECT_EQ((std::vector<std::string>{"outer"}), ChildNames(*screen));
    // outer lists its children as inner then first, the reverse of the order their on_init calls
    // ran.
    EXPECT_EQ((std::vector<std::string>{"inner", "first"}),
              ChildNames(*screen->FindChild("outer")));
}

TEST_F(WindowXmlTest, AFileNamedByAContainerReplacesItsChildrenAndRunsOnLoad) {
    script::Engine::Instance()->Eval("$loaded = nil; $esc = nil");
    core::ptr<gui::Container> screen = Load("holder.xml");
    WindowPtr holder = screen->FindChild("holder");
    // The holder's own children are replaced by the file's windows.
    EXPECT_EQ(std::vector<std::string>{"from_file"}, ChildNames(*holder));
    // Loading through the holder ran the file's on_load, which set $loaded.
    EXPECT_EQ("1", Global("$loaded"));
    // Handlers straight under the file's gui element join the holder's; a
    // handlers list there is not read.
    EXPECT_EQ("$esc = 1", holder->handlers["on_esc"].code);
    EXPECT_EQ(0u, holder->handlers.count("on_unread"));

    // Loaded directly, the same file runs no on_load, and a second load
    // adds its windows again under new names.
    holder->LoadGui("panel.xml");
    // The repeated window is renamed with a "_1" suffix and listed before the first copy.
    EXPECT_EQ((std::vector<std::string>{"from_file_1", "from_file"}), ChildNames(*holder));
    EXPECT_EQ("1", Global("$loaded"));
}

TEST_F(WindowXmlTest, TooltipsAreContainersOfTheirOwn) {
    gui::Window window(
        Element("<w><tooltip id='tip' w='100' h='30' clip='false'><clickable id='line'/></tooltip>"
                "<disabled_tooltip id='why' visible='false'/></w>"));
    ASSERT_TRUE(window.tooltip);
    ASSERT_TRUE(dynamic_cast<gui::Container*>(window.tooltip.get()));
    // A tooltip reads its own attributes and children, like any container.
    EXPECT_FALSE(window.tooltip->clip);
    EXPECT_TRUE(window.tooltip->FindChild("line"));
    ASSERT_TRUE(window.disabled_tooltip);
    EXPECT_FALSE(window.disabled_tooltip->visible);
    // FindChild reaches tooltips by their tag name, not their id 'tip', also as the first segment
    // of a longer path.
    EXPECT_EQ(window.tooltip.get(), window.FindChild("tooltip").get());
    EXPECT_EQ(window.tooltip->FindChild("line").get(), window.FindChild("tooltip/line").get());
}

TEST_F(WindowXmlTest, FactoryTagsAreExact) {
    core::ptr<gui::Container> screen = LoadText(
        "<gui><container id='c'/><Container id='capital'/><clickable id='k'>"
        "<clickable id='ignored'/></clickable><unknown id='u'><container id='lost'/></unknown>"
        "<states/><handlers/></gui>");
    // Tags match exactly: 'Container' and 'unknown' make no window, and the container under
    // unknown is lost with it. states and handlers are no children, and the newest child comes
    // first, so k precedes c.
    EXPECT_EQ((std::vector<std::string>{"k", "c"}), ChildNames(*screen));
    EXPECT_TRUE(dynamic_cast<gui::Container*>(screen->FindChild("c").get()));
    EXPECT_TRUE(dynamic_cast<gui::ClickableWindow*>(screen->FindChild("k").get()));
    // A clickable does not read windows nested inside it.
    EXPECT_TRUE(screen->FindChild("k")->children.IsEmpty());
}

// Replacement creator for the container tag; the name it sets shows which creator made a window.
gui::Window* CreateProbe(const TiXmlElement* element) {
    gui::Window* window = new ProbeWindow(element);
    window->name = "second creator";
    return window;
}

TEST_F(WindowXmlTest, TheLastRegistrationOfATagWinsAndEachCreateIsANewWindow) {
    const TiXmlElement* element = Element("<container id='c'/>");
    WindowPtr first = gui::WindowFactory::Instance()->Create(element);
    // A later registration of a tag replaces the earlier creator.
    gui::WindowFactory::Instance()->Register("container", &CreateProbe);
    WindowPtr second = gui::WindowFactory::Instance()->Create(element);
    WindowPtr third = gui::WindowFactory::Instance()->Create(element);
    EXPECT_EQ("c", first->name);
    EXPECT_EQ("second creator", second->name);
    // Every Create makes a new window even for the same element.
    EXPECT_NE(second.get(), third.get());
    // The returned pointer is the only owner of the new window.
    EXPECT_EQ(1, second.UseCount());

    gui::WindowFactory::Destroy();
    // After Destroy, Instance hands out a factory with no creator for 'container', so Create
    // returns an empty pointer.
    EXPECT_FALSE(gui::WindowFactory::Instance()->Create(element));
}

}  // namespace
}  // namespace guitest
