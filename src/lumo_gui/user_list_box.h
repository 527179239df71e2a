#pragma once

#include <string>

#include "gui/list_box.h"

namespace gui {

// The list of the player profiles: every name of game::Users in list order,
// the selected player's line selected. A click selects that player; every
// change the profiles announce (a player added, deleted or selected, a newer
// users.dat read) rebuilds the list, in every user list on the screen.
class UserListBox : public ListBox {
public:
    // Stays empty until the profiles first announce a change.
    UserListBox(const std::string& window_name, const math::Rect& window_rect,
                const core::ptr<render::IFont>& line_font, float line_height);
    explicit UserListBox(const TiXmlElement* element);
    ~UserListBox() override;
    // The tag "userlistbox": built from the element, then filled.
    static void Register();

    // The names and the selection anew.
    void Fill();
    void OnSelectionChanged() override;
    // The profiles changed, or the bound key was set.
    void OnValueChanged() override;

private:
    static Window* Create(const TiXmlElement* element);
    void Listen();
};

}  // namespace gui
