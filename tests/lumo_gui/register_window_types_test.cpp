#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <string>

#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/window.h"
#include "gui/window_factory.h"
#include "lumo_gui/register_window_types.h"

namespace {

TEST(RegisterWindowTypesTest, EveryTagMakesItsClass) {
    gui::RegisterWindowTypes();
    struct Case {
        const char* tag;
        std::function<bool(gui::Window*)> is_class;
    };
    const Case cases[] = {
        {"container", [](gui::Window* w) { return dynamic_cast<gui::Container*>(w) != nullptr; }},
        {"clickable",
         [](gui::Window* w) { return dynamic_cast<gui::ClickableWindow*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        TiXmlElement element(c.tag);
        core::ptr<gui::Window> window = gui::WindowFactory::Instance()->Create(&element);
        ASSERT_TRUE(window) << c.tag;
        EXPECT_TRUE(c.is_class(window.get())) << c.tag;
    }
    TiXmlElement unknown("window");
    EXPECT_FALSE(gui::WindowFactory::Instance()->Create(&unknown));
    gui::WindowFactory::Destroy();
}

}  // namespace
