#include "script/global_bodies.h"

#include "lumo/level_set.h"
#include "script/global_arguments.h"
#include "script/global_boundary.h"

// Named functors and the level set in force.
namespace script::globals {

VALUE CallFunctor(const VALUE*) {
    return NotAvailableYet("call_functor");
}

VALUE ChangeLevelset(const VALUE* arguments) {
    lumo::LevelSet::Instance()->Load(TextArgument(arguments[0]));
    return Qnil;
}

}  // namespace script::globals
