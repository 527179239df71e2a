/*
 * Script body that loads the level set named by its one text argument into the shared set.
 */
#include "app/global_bodies.h"

#include "lumo/level_set.h"
#include "script/global_arguments.h"

namespace app::globals {

VALUE ChangeLevelset(const VALUE* arguments) {
    lumo::LevelSet::Instance()->Load(script::TextArgument(arguments[0]));
    return Qnil;
}

}  // namespace app::globals
