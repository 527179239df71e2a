#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// What the play screen's "Plates left" should read for a board that has
// `left` plate layers of the `at_start` its level began with: the share
// still to clear, in whole percent rounded up, never above 100%. Counted
// in whole numbers, so the figure it is held to carries no rounding of
// its own.
inline std::string PlatesLeftFigure(uint32_t left, uint32_t at_start) {
    const uint64_t percent =
        left >= at_start ? 100 : (100 * uint64_t{left} + at_start - 1) / at_start;
    return std::to_string(percent) + "%";
}

}  // namespace testsupport
