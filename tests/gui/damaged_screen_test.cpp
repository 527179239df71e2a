/*
 * Loads a series of damaged screen files into a fresh container and checks three things for each:
 * which windows survive, which log lines the load adds, and that the surviving tree can still
 * update, draw and take clicks. A window type registered as "thrower" fails in its constructor,
 * once with an int and once with a std::runtime_error, so loading has to recover from both. Window
 * trees are compared as slash-joined paths gathered depth first in child list order. A second test
 * pins the exact field values a window gets from malformed numeric attributes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/window_factory.h"
#include "gui_fixture.h"

namespace guitest {
namespace {

// A window type whose creation fails halfway, as one may run out of memory.
class Thrower : public gui::Window {
public:
    // Window's constructor runs first, so name is already read from the element. A window named
    // "nested" throws a plain int; any other name throws a runtime_error whose message the thrower
    // case expects in the log.
    explicit Thrower(const TiXmlElement* element) : Window(element) {
        if (name == "nested") {
            throw 42;
        }
        throw std::runtime_error("out of memory for " + name);
    }
};

// Every window of the tree as a path from the top, in list order.
void CollectPaths(const gui::Window& window, const std::string& prefix,
                  std::vector<std::string>& paths) {
    // Depth first, each parent before its children: a child "inside" of "box" yields "box" and
    // then "box/inside".
    for (const core::ptr<gui::Window>& child : window.children.GetEntries()) {
        paths.push_back(prefix + child->name);
        CollectPaths(*child, prefix + child->name + "/", paths);
    }
}

class DamagedScreenTest : public GuiTest {
protected:
    DamagedScreenTest() {
        // Registered anew for each test, because GuiTest's destructor destroys the WindowFactory
        // along with every registration in it.
        gui::WindowFactory::Instance()->Register("thrower", &gui::CreateFromElement<Thrower>);
    }
};

TEST_F(DamagedScreenTest, EachFileLoadsWhatItCanAndTheTreeStillRuns) {
    struct Case {
        const char* file;
        std::vector<std::string> windows;
        std::vector<std::string> log_starts;  // lines that must appear, by their start
    };
    const Case cases[] = {
        {"damaged/unknown_tag.xml", {"kept"}, {}},
        {"damaged/unclosed.xml", {}, {"Error loading gui: gui : Error reading end tag. (damaged/unclosed.xml)"}},
        {"damaged/bad_numbers.xml", {"kept"}, {}},
        {"damaged/missing_style.xml",
         {"third", "also", "kept"},
         {"Loading style styles/not_there.xml", "Loading style styles/valueless.xml"}},
        {"damaged/ruby_error.xml", {"kept"}, {"EngineRuby: "}},
        {"damaged/thrower.xml",
         {"after", "box", "box/inside", "before"},
         {"Error creating window thrower in damaged/thrower.xml: out of memory for bad",
          "Error creating window thrower in damaged/thrower.xml"}},
        {"damaged/animation.xml",
         {"other_root", "broken", "kept"},
         {"Error loading animation: animation : Error reading end tag. (damaged/unclosed.xml)"}},
        {"damaged/no_gui.xml", {}, {}},
        {"damaged/self_include.xml",
         {"again", "kept"},
         {"Error loading gui: gui : loads itself (damaged/self_include.xml)"}},
        {"damaged/empty.xml", {}, {"Error loading gui: gui : "}},
        {"damaged/not_there.xml", {}, {}},
    };
    for (const Case& c : cases) {
        // The log size is taken before each load, so the search below only looks at lines this
        // file produced; a line left by an earlier case cannot satisfy a later one.
        const size_t first_line = log_.Lines().size();
        // Load always returns a new container, even for a file that is missing or cannot be
        // parsed, so those cases expect an empty window list rather than a null screen.
        core::ptr<gui::Container> screen = Load(c.file);
        std::vector<std::string> windows;
        CollectPaths(*screen, "", windows);
        EXPECT_EQ(c.windows, windows) << c.file;
        for (const std::string& start : c.log_starts) {
            bool found = false;
            for (size_t i = first_line; i < log_.Lines().size(); ++i) {
                // This is a prefix match: compare returns 0 when the first start.size() characters
                // equal start, so a case can pin the beginning of a message whose tail varies.
                found = found || log_.Lines()[i].compare(0, start.size(), start) == 0;
            }
            EXPECT_TRUE(found) << c.file << ": " << start;
        }
        // What was loaded runs and draws; clicks on it reach the broken handlers.
        screen->Update();
        screen->Draw();
        // Only the top-level children get the press-and-release pair, both at the origin.
        for (const core::ptr<gui::Window>& child : screen->children.GetEntries()) {
            child->OnEvent(gui::InputEvent(gui::InputEvent::ButtonDown, 0, math::Vector2()));
            child->OnEvent(gui::InputEvent(gui::InputEvent::ButtonUp, 0, math::Vector2()));
        }
    }
}

TEST_F(DamagedScreenTest, DamagedValuesReadAsTheirParsersGiveThem) {
    core::ptr<gui::Container> screen = Load("damaged/bad_numbers.xml");
    core::ptr<gui::Window> kept = screen->FindChild("kept");
    ASSERT_TRUE(kept);
    // x is 0 and a negative width turns the rect around.
    EXPECT_EQ(-5, kept->rect.left);
    EXPECT_EQ(0, kept->rect.right);
    EXPECT_FALSE(kept->visible);
    // A negative level wraps round as unsigned numbers do: the window never draws.
    EXPECT_EQ(4294967293u, kept->lod);
    EXPECT_EQ(0u, kept->max_lod);
    EXPECT_EQ(0, kept->tabstop);
    EXPECT_EQ(0u, kept->state_switch_time);
    EXPECT_FLOAT_EQ(0.0f, kept->states["odd"].alpha);
    // A dynamic_cast on a reference throws std::bad_cast if "kept" is not a ClickableWindow, which
    // fails the test instead of reading an unrelated field.
    const math::Color& color = dynamic_cast<gui::ClickableWindow&>(*kept).color;
    EXPECT_EQ("000000ff", color.ToHex());
}

}  // namespace
}  // namespace guitest
