#include "script/global_bodies.h"

#include "script/global_boundary.h"

// High-score tables from the per-user folder.
namespace script::globals {

VALUE ScoresGet(const VALUE*) {
    return NotAvailableYet("scores_get");
}

}  // namespace script::globals
