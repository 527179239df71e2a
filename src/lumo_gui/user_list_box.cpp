/*
 * Keeps a list box in step with the player profiles. Each constructor adds the box to the
 * listeners of game::Users, and the destructor removes it. OnValueChanged rebuilds the lines
 * through Fill, and OnSelectionChanged passes the clicked name to game::Users::Select. Only a box
 * built through Create is filled straight away.
 */
#include "lumo_gui/user_list_box.h"

#include <list>
#include <string>

#include "core/log.h"
#include "game/users.h"
#include "gui/window_factory.h"

namespace gui {

UserListBox::UserListBox(const std::string& window_name, const math::Rect& window_rect,
                         const core::ptr<render::IFont>& line_font, float line_height)
    : ListBox(window_name, window_rect, line_font, line_height) {
    Listen();
}

UserListBox::UserListBox(const TiXmlElement* element) : ListBox(element) {
    Listen();
}

UserListBox::~UserListBox() {
    // At exit the profiles may have gone first.
    if (game::Users::Exists()) {
        // Removed so that later announcements do not reach a destroyed box.
        game::Users::Instance()->GetListeners().Remove(this);
    }
}

void UserListBox::Listen() {
    game::Users::Instance()->GetListeners().Add(this);
}

Window* UserListBox::Create(const TiXmlElement* element) {
    auto* list = new UserListBox(element);
    // Filled here rather than in the constructor. A box built from an element shows the names at
    // once, while one built from a rect waits for the first announcement.
    list->Fill();
    return list;
}

void UserListBox::Register() {
    WindowFactory::Instance()->Register("userlistbox", &UserListBox::Create);
}

void UserListBox::Fill() {
    Clear();
    game::Users* users = game::Users::Instance();
    const std::list<std::string> names = users->GetNames();
    core::Log* log = core::Log::Instance();
    // Logs "userlist:" and then each name, each with a leading space.
    log->Printf("userlist:");
    for (const std::string& name : names) {
        AddItem(name);
        log->Write(" " + name);
    }
    // When no profile is selected, SelectText is not called.
    if (const core::ptr<game::User> current = users->GetSelected()) {
        SelectText(current->GetName());
    }
}

void UserListBox::OnSelectionChanged() {
    // A copy: selecting rebuilds the lines, the clicked one with them.
    const std::string name = items[static_cast<size_t>(selected_line)].text;
    game::Users::Instance()->Select(name);
}

void UserListBox::OnValueChanged() {
    Fill();
}

}  // namespace gui
