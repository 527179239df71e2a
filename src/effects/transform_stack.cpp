/*
 * Push saves a copy of the current entry, and Pop restores the latest saved copy.
 */
#include "effects/transform_stack.h"

namespace effects {

void TransformStack::Push() {
    saved_.push_back(current_);
}

void TransformStack::Pop() {
    if (saved_.empty()) {
        return;
    }
    current_ = saved_.back();
    saved_.pop_back();
}

}  // namespace effects
