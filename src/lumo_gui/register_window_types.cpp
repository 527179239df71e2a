/*
 * Makes the window factory know the tag of every framework and widget window type by calling each
 * type's Register in a row. This has to finish before any screen description that uses those tags
 * is read.
 */
#include "lumo_gui/register_window_types.h"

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
#include "gui/slider.h"
#include "gui/spin_box.h"
#include "gui/text.h"
#include "gui/text_box.h"
#include "gui/uni_button.h"
#include "gui/uni_checkbox.h"
#include "lumo_gui/board_edit.h"
#include "lumo_gui/powerup_button.h"
#include "lumo_gui/user_list_box.h"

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
    ListBox::Register();
    UserListBox::Register();
    Link::Register();
    EffectHolder::Register();
    ImageBox::Register();
    Number::Register();
    DMesh::Register();
    TextBox::Register();
    // BoardEdit, UserListBox and PowerupButton come from the game's own GUI code. They are
    // registered here together with the framework types, not by RegisterGameWindows.
    BoardEdit::Register();
    SpinBox::Register();
    ProgressButton::Register();
    // Adds two tags, "powerup_button" and "powerupbutton", both building the same class.
    PowerupButton::Register();
}

}  // namespace gui
