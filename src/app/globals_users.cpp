#include "app/global_bodies.h"

#include <string>

#include "core/value.h"
#include "game/users.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"

// Player profiles and the selected player's options.
namespace app::globals {

using script::NewRubyText;
using script::TextArgument;

namespace {

game::Users& Users() {
    return *game::Users::Instance();
}

}  // namespace

// The list ignores a name it already has, selection included.
VALUE UserAdd(const VALUE* arguments) {
    Users().Add(core::ptr<game::User>(new game::User(TextArgument(arguments[0]))));
    return Qnil;
}

VALUE UserExists(const VALUE* arguments) {
    const std::string name = TextArgument(arguments[0]);
    for (const std::string& known : Users().GetNames()) {
        if (known == name) {
            return Qtrue;
        }
    }
    return Qfalse;
}

VALUE UserDelete(const VALUE* arguments) {
    Users().Delete(TextArgument(arguments[0]));
    return Qnil;
}

// nil is how list widgets say that nothing is chosen.
VALUE UserSelect(const VALUE* arguments) {
    if (!NIL_P(arguments[0])) {
        Users().Select(TextArgument(arguments[0]));
    }
    return Qnil;
}

VALUE UserlistEmpty(const VALUE*) {
    return Users().GetNames().empty() ? Qtrue : Qfalse;
}

VALUE UserlistSize(const VALUE*) {
    return LONG2NUM(static_cast<long>(Users().GetNames().size()));
}

VALUE UserlistSelected(const VALUE*) {
    const core::ptr<game::User> selected = Users().GetSelected();
    return selected ? NewRubyText(selected->GetName()) : Qnil;
}

// Stored at once, so a profile change survives a crash of the game.
VALUE SeluserSetOption(const VALUE* arguments) {
    const std::string key = TextArgument(arguments[0]);
    const std::string value = TextArgument(arguments[1]);
    const core::ptr<game::User> selected = Users().GetSelected();
    if (selected) {
        selected->GetOptions().Set(key, core::Value(value));
        Users().MarkChanged();
    }
    return Qnil;
}

VALUE SeluserGetOption(const VALUE* arguments) {
    const std::string key = TextArgument(arguments[0]);
    const core::ptr<game::User> selected = Users().GetSelected();
    return NewRubyText(selected ? selected->GetOptions().Get(key).ToString() : "");
}

}  // namespace app::globals
