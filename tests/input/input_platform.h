#pragma once

#include "platform/input_state.h"

namespace inputtest {

// The input state of a do-nothing platform installed in the platform front
// end on first use, cleared for the test that asks for it.
platform::InputState& CleanInput();

}  // namespace inputtest
