/*
 * Script-callable bodies for user profiles and the selected user's options; each ignores its
 * arguments and returns NotAvailableYet's result for its script name.
 */
#include "script/global_bodies.h"

#include "script/global_boundary.h"

// User profiles and the selected user's options.
namespace script::globals {

VALUE UserAdd(const VALUE*) {
    return NotAvailableYet("user_add");
}

// The script name carries Ruby's question-mark suffix, user_exists?, which the C++ name cannot
// hold.
VALUE UserExists(const VALUE*) {
    return NotAvailableYet("user_exists?");
}

VALUE UserDelete(const VALUE*) {
    return NotAvailableYet("user_delete");
}

VALUE UserSelect(const VALUE*) {
    return NotAvailableYet("user_select");
}

VALUE UserlistEmpty(const VALUE*) {
    return NotAvailableYet("userlist_empty");
}

VALUE UserlistSize(const VALUE*) {
    return NotAvailableYet("userlist_size");
}

VALUE UserlistSelected(const VALUE*) {
    return NotAvailableYet("userlist_selected");
}

VALUE SeluserSetOption(const VALUE*) {
    return NotAvailableYet("seluser_set_option");
}

VALUE SeluserGetOption(const VALUE*) {
    return NotAvailableYet("seluser_get_option");
}

}  // namespace script::globals
