#include "lumo_gui/register_window_types.h"

#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/edit_box.h"
#include "gui/image.h"
#include "gui/progress.h"
#include "gui/slider.h"
#include "gui/text.h"
#include "gui/uni_button.h"
#include "gui/uni_checkbox.h"
#include "lumo_gui/board_edit.h"

namespace gui {

// The order is fixed: each widget takes its place among these as it comes.
void RegisterWindowTypes() {
    Container::Register();
    Image::Register();
    Text::Register();
    Button::Register();
    UniButton::Register();
    Progress::Register();
    Slider::Register();
    Checkbox::Register();
    UniCheckbox::Register();
    ClickableWindow::Register();
    EditBox::Register();
    BoardEdit::Register();
}

}  // namespace gui
