#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <string>

#include "core/context.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/edit_box.h"
#include "gui/image.h"
#include "gui/progress.h"
#include "gui/root_window.h"
#include "gui/slider.h"
#include "gui/text.h"
#include "gui/uni_button.h"
#include "gui/uni_checkbox.h"
#include "gui/window_factory.h"
#include "lumo_gui/board_edit.h"
#include "lumo_gui/register_window_types.h"
#include "render/render.h"
#include "support/recording_render.h"

namespace {

template <typename T>
bool Is(gui::Window* window) {
    return dynamic_cast<T*>(window) != nullptr;
}

TEST(RegisterWindowTypesTest, EveryTagOfTheTableMakesItsClass) {
    testsupport::RecordingRender device;
    render::Render::Instance()->SetImplementation(&device);
    gui::RegisterWindowTypes();
    struct Row {
        const char* tag;
        std::function<bool(gui::Window*)> is;
    };
    const Row rows[] = {
        {"container", Is<gui::Container>},   {"image", Is<gui::Image>},
        {"text", Is<gui::Text>},             {"button", Is<gui::Button>},
        {"unibutton", Is<gui::UniButton>},   {"progress", Is<gui::Progress>},
        {"slider", Is<gui::Slider>},         {"checkbox", Is<gui::Checkbox>},
        {"unicheckbox", Is<gui::UniCheckbox>}, {"edit", Is<gui::EditBox>},
        {"editbox", Is<gui::EditBox>},       {"boardedit", Is<gui::BoardEdit>},
        {"board_edit", Is<gui::BoardEdit>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        TiXmlElement element(row.tag);
        const core::ptr<gui::Window> window = gui::WindowFactory::Instance()->Create(&element);
        EXPECT_TRUE(row.is(window.get()));
    }
    TiXmlElement clickable("clickable");
    const core::ptr<gui::Window> area = gui::WindowFactory::Instance()->Create(&clickable);
    EXPECT_EQ(typeid(*area), typeid(gui::ClickableWindow));
    // Tags are exact.
    TiXmlElement capital("Button");
    EXPECT_FALSE(gui::WindowFactory::Instance()->Create(&capital));

    gui::RootWindow::Destroy();
    gui::WindowFactory::Destroy();
    core::Context::Destroy();
    render::Render::Instance()->SetImplementation(nullptr);
}

}  // namespace
