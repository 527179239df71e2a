/*
 * Checks that RegisterWindowTypes fills the window factory so each XML tag makes its class. One
 * table pairs tags with dynamic_cast checks, so a derived class passes too. A second table pins
 * three tags to exactly their base class with typeid. A miscapitalised tag must make nothing. A
 * recording device goes into the render singleton before registration, and at the end the root
 * window, factory and context are destroyed and the device is cleared.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/context.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/dmesh.h"
#include "gui/edit_box.h"
#include "gui/effect_holder.h"
#include "gui/image.h"
#include "gui/image_box.h"
#include "gui/link.h"
#include "gui/list_box.h"
#include "gui/number.h"
#include "gui/progress.h"
#include "gui/progress_button.h"
#include "gui/root_window.h"
#include "gui/slider.h"
#include "gui/spin_box.h"
#include "gui/text.h"
#include "gui/text_box.h"
#include "gui/uni_button.h"
#include "gui/uni_checkbox.h"
#include "gui/window_factory.h"
#include "lumo_gui/board_edit.h"
#include "lumo_gui/powerup_button.h"
#include "lumo_gui/register_window_types.h"
#include "lumo_gui/user_list_box.h"
#include "render/render.h"
#include "support/recording_render.h"

namespace {

// A null window gives false, because dynamic_cast of null is null. So a tag the factory does not
// know fails its row.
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
    // Some classes have two tags: "edit" and "editbox", "boardedit" and "board_edit", and
    // "powerup_button" and "powerupbutton" each make the same class.
    const Row rows[] = {
        {"container", Is<gui::Container>},   {"image", Is<gui::Image>},
        {"text", Is<gui::Text>},             {"button", Is<gui::Button>},
        {"unibutton", Is<gui::UniButton>},   {"progress", Is<gui::Progress>},
        {"slider", Is<gui::Slider>},         {"checkbox", Is<gui::Checkbox>},
        {"unicheckbox", Is<gui::UniCheckbox>}, {"edit", Is<gui::EditBox>},
        {"editbox", Is<gui::EditBox>},
        {"userlistbox", Is<gui::UserListBox>}, {"link", Is<gui::Link>},
        {"effect", Is<gui::EffectHolder>},   {"imagebox", Is<gui::ImageBox>},
        {"number", Is<gui::Number>},         {"dmesh", Is<gui::DMesh>},
        {"textbox", Is<gui::TextBox>},       {"boardedit", Is<gui::BoardEdit>},
        {"board_edit", Is<gui::BoardEdit>},   {"spinbox", Is<gui::SpinBox>},
        {"progress_button", Is<gui::ProgressButton>},
        {"powerup_button", Is<gui::PowerupButton>},
        {"powerupbutton", Is<gui::PowerupButton>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        TiXmlElement element(row.tag);
        const core::ptr<gui::Window> window = gui::WindowFactory::Instance()->Create(&element);
        EXPECT_TRUE(row.is(window.get()));
    }
    // Classes that others derive from, exactly.
    const std::pair<const char*, const std::type_info*> exact[] = {
        {"clickable", &typeid(gui::ClickableWindow)},
        {"listbox", &typeid(gui::ListBox)},
        {"button", &typeid(gui::Button)},
    };
    // typeid of *window gives the dynamic type here, since Window is polymorphic (dynamic_cast
    // above needs that). A subclass made for "button" would pass the first table but fail this
    // one.
    for (const auto& [tag, type] : exact) {
        TiXmlElement element(tag);
        const core::ptr<gui::Window> window = gui::WindowFactory::Instance()->Create(&element);
        EXPECT_EQ(typeid(*window), *type) << tag;
    }
    // Tags are exact.
    TiXmlElement capital("Button");
    // Tag lookup is case-sensitive: "Button" finds no maker and Create returns an empty pointer.
    EXPECT_FALSE(gui::WindowFactory::Instance()->Create(&capital));

    // Destroys the singletons that creation filled and clears the device, so later tests do not
    // see these windows or this recording device.
    gui::RootWindow::Destroy();
    gui::WindowFactory::Destroy();
    core::Context::Destroy();
    render::Render::Instance()->SetImplementation(nullptr);
}

}  // namespace
