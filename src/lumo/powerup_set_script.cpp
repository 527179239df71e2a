/*
 * Exposes the process-wide PowerupSet to Ruby as class methods of a script class named PowerupSet.
 * Each wrapper reads the kind name, where it needs one, from arguments[1] and turns the C++ result
 * into a Ruby value. Queries about a kind that the set does not hold give nil rather than a
 * number.
 */
#include <ruby.h>

#include <string>

#include "lumo/powerup_set.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"
#include "script/script_method.h"

// The script class PowerupSet: class methods over the process-wide set, the
// shop's and the screens' way to the player's power-ups.
namespace lumo {

// Named apart from the set's own members, which would hide them inside DefineScriptClass.
namespace methods {

PowerupSet& Set() {
    return *PowerupSet::Instance();
}

// Empty when the kind is not held, which the query wrappers turn into nil.
core::ptr<Powerup> Owned(const VALUE* arguments) {
    return Set().Find(script::TextArgument(arguments[1]));
}

VALUE Bool(bool value) {
    return value ? Qtrue : Qfalse;
}

VALUE Select(const VALUE* arguments) {
    Set().Select(script::TextArgument(arguments[1]));
    return Qnil;
}

VALUE Includes(const VALUE* arguments) {
    // True exactly when the set holds the kind, at any level.
    return Bool(static_cast<bool>(Owned(arguments)));
}

VALUE MaxLevel(const VALUE* arguments) {
    core::ptr<Powerup> powerup = Owned(arguments);
    return powerup ? UINT2NUM(powerup->GetMaxLevel()) : Qnil;
}

VALUE LevelOf(const VALUE* arguments) {
    core::ptr<Powerup> powerup = Owned(arguments);
    return powerup ? UINT2NUM(powerup->GetLevel()) : Qnil;
}

VALUE Filling(const VALUE* arguments) {
    core::ptr<Powerup> powerup = Owned(arguments);
    // The fill is handed to the script as a Ruby Float.
    return powerup ? DBL2NUM(powerup->GetFill()) : Qnil;
}

VALUE Dump(const VALUE*) {
    return script::NewRubyText(Set().ToString());
}

VALUE Reload(const VALUE*) {
    Set().Reload();
    // Returns true also when no player is selected and the set stays as it was.
    return Qtrue;
}

VALUE Buy(const VALUE* arguments) {
    return Bool(Set().Buy(script::TextArgument(arguments[1])));
}

VALUE Sell(const VALUE* arguments) {
    return Bool(Set().Sell(script::TextArgument(arguments[1])));
}

VALUE CanBuy(const VALUE*) {
    // A new Ruby array of names in table order; it is empty when Trader refuses.
    VALUE names = rb_ary_new();
    for (const std::string& name : Set().GetBuyable()) {
        rb_ary_push(names, script::NewRubyText(name));
    }
    return names;
}

VALUE IsEmpty(const VALUE*) {
    return Bool(Set().IsEmpty());
}

}  // namespace methods

void PowerupSet::DefineScriptClass() {
    // Methods whose wrapper reads a name are registered with 1, and the others with 0.
    VALUE script_class = rb_define_class("PowerupSet", rb_cObject);
    script::DefineSingletonMethod<1, methods::Select>(script_class, "select");
    script::DefineSingletonMethod<1, methods::Includes>(script_class, "include?");
    script::DefineSingletonMethod<1, methods::MaxLevel>(script_class, "max_level");
    script::DefineSingletonMethod<1, methods::LevelOf>(script_class, "level");
    script::DefineSingletonMethod<1, methods::Filling>(script_class, "filling");
    script::DefineSingletonMethod<0, methods::Dump>(script_class, "dump");
    script::DefineSingletonMethod<0, methods::Reload>(script_class, "reload!");
    script::DefineSingletonMethod<1, methods::Buy>(script_class, "buy");
    script::DefineSingletonMethod<1, methods::Sell>(script_class, "sell");
    script::DefineSingletonMethod<0, methods::CanBuy>(script_class, "can_buy");
    script::DefineSingletonMethod<0, methods::IsEmpty>(script_class, "empty?");
}

}  // namespace lumo
