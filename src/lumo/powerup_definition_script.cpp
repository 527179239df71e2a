#include "lumo/powerup_definition_script.h"

#include <ruby.h>

#include <string>

#include "core/log.h"
#include "core/ptr.h"
#include "lumo/powerup_table.h"
#include "lumo/script_arguments.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"
#include "script/script_method.h"
#include "script/wrapped_class.h"

namespace lumo {

namespace {

using DefinitionHandle = core::ptr<PowerupDefinition>;

const script::WrappedClass<DefinitionHandle> kDefinitionClass("PowerupDefinition");

// The kind behind the receiver, which may hold none; a receiver that is no
// wrapped kind at all is the script's fault.
const PowerupDefinition* Receiver(VALUE self) {
    const DefinitionHandle* held = kDefinitionClass.Get(self);
    if (held == nullptr) {
        throw script::ScriptError(rb_eTypeError, std::string("wrong argument type ") +
                                                     rb_obj_classname(self) +
                                                     " (expected PowerupDefinition)");
    }
    return held->get();
}

VALUE Name(const VALUE* arguments) {
    const PowerupDefinition* kind = Receiver(arguments[0]);
    return kind != nullptr ? script::NewRubyText(kind->GetName()) : Qnil;
}

VALUE LevelCount(const VALUE* arguments) {
    const PowerupDefinition* kind = Receiver(arguments[0]);
    return kind != nullptr ? UINT2NUM(kind->GetLevelCount()) : Qnil;
}

VALUE LevelPrice(const VALUE* arguments) {
    const PowerupDefinition* kind = Receiver(arguments[0]);
    const uint32_t level = LevelArgument(arguments[1]);
    return kind != nullptr ? UINT2NUM(kind->GetLevelPrice(level)) : Qnil;
}

// A new object of the receiving class, so subclasses get their own kind.
VALUE Get(const VALUE* arguments) {
    DefinitionHandle kind = PowerupTable::Instance()->Find(script::TextArgument(arguments[1]));
    if (!kind) {
        return Qnil;
    }
    return kDefinitionClass.Wrap(arguments[0], new DefinitionHandle(kind));
}

// The table is loaded by the game's start-up alone.
VALUE LoadTable(const VALUE*) {
    return Qnil;
}

VALUE Names(const VALUE*) {
    VALUE names = rb_ary_new();
    for (const std::string& name : PowerupTable::Instance()->GetNames()) {
        rb_ary_push(names, script::NewRubyText(name));
    }
    return names;
}

}  // namespace

void DefinePowerupDefinitionClass() {
    if (!ruby_native_thread_p()) {
        core::Log::Instance()->Write(
            "PowerupTable: no script engine running, PowerupDefinition not defined");
        return;
    }
    VALUE script_class = rb_define_class("PowerupDefinition", rb_cObject);
    // Objects come from get alone; new raises the script's TypeError.
    rb_undef_alloc_func(script_class);
    script::DefineMethod<0, Name>(script_class, "name");
    script::DefineMethod<0, LevelCount>(script_class, "level_count");
    script::DefineMethod<1, LevelPrice>(script_class, "level_price");
    script::DefineSingletonMethod<1, Get>(script_class, "get");
    script::DefineSingletonMethod<1, LoadTable>(script_class, "load_table");
    script::DefineSingletonMethod<0, Names>(script_class, "names");
}

}  // namespace lumo
