#pragma once

#include <algorithm>
#include <cstdint>

namespace lumo {

// The cells of a square around an origin that lie on a grid of the given
// size, however wide the square: columns first_x to last_x, rows first_y to
// last_y; a square wholly off the grid comes out empty (first past last).
struct SquareOnGrid {
    SquareOnGrid(int32_t x, int32_t y, uint32_t half_width, int32_t width, int32_t height)
        : first_x(First(x, half_width, width)),
          last_x(Last(x, half_width, width)),
          first_y(First(y, half_width, height)),
          last_y(Last(y, half_width, height)) {}

    // Column by column, each from its top row down.
    template <typename Visit>
    void ForEachCell(Visit visit) const {
        for (int32_t x = first_x; x <= last_x; ++x) {
            for (int32_t y = first_y; y <= last_y; ++y) {
                visit(x, y);
            }
        }
    }

    int32_t first_x;
    int32_t last_x;
    int32_t first_y;
    int32_t last_y;

private:
    static int32_t First(int32_t centre, uint32_t half_width, int32_t size) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{centre} - half_width, 0, size));
    }
    static int32_t Last(int32_t centre, uint32_t half_width, int32_t size) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{centre} + half_width, -1, int64_t{size} - 1));
    }
};

}  // namespace lumo
