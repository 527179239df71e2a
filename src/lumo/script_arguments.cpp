/*
 * Turns a script number into a level index, sending anything below 0, at or above the 32-bit
 * maximum, or NaN to that maximum.
 */
#include "lumo/script_arguments.h"

#include <limits>

#include "script/global_arguments.h"

namespace lumo {

uint32_t LevelArgument(VALUE value) {
    const double level = script::NumberArgument(value);
    constexpr uint32_t kBeyondAll = std::numeric_limits<uint32_t>::max();
    // The negated test also catches NaN, for which every comparison is false; 2.7 becomes level 2
    // by truncation.
    if (!(level >= 0.0 && level < static_cast<double>(kBeyondAll))) {
        return kBeyondAll;
    }
    return static_cast<uint32_t>(level);
}

}  // namespace lumo
