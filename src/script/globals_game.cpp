#include "script/global_bodies.h"

#include "script/global_boundary.h"

// Named functors and the level set in force.
namespace script::globals {

VALUE CallFunctor(const VALUE*) {
    return NotAvailableYet("call_functor");
}

VALUE ChangeLevelset(const VALUE*) {
    return NotAvailableYet("change_levelset");
}

}  // namespace script::globals
