#pragma once

#include <cstdint>

namespace game {

// A fixed rectangular grid, column-major: At(x, y) is row y of column x.
// Class elements are default-constructed; scalar elements start zeroed so a
// fresh grid never holds indeterminate values.
template <typename T>
class Board {
public:
    // Each element type has its own exception type.
    class BadBoardCoordinatesException {};

    Board(int32_t board_width, int32_t board_height)
        : width(board_width > 0 ? board_width : 0), height(board_height > 0 ? board_height : 0) {
        columns = new T*[width];
        for (int32_t x = 0; x < width; ++x) {
            columns[x] = new T[height]();
        }
    }

    ~Board() {
        for (int32_t x = 0; x < width; ++x) {
            delete[] columns[x];
        }
        delete[] columns;
    }

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }

    T& At(int32_t x, int32_t y) {
        if (!Contains(x, y)) {
            throw BadBoardCoordinatesException();
        }
        return columns[x][y];
    }

    const T& At(int32_t x, int32_t y) const {
        if (!Contains(x, y)) {
            throw BadBoardCoordinatesException();
        }
        return columns[x][y];
    }

    // Every element set to one value.
    void Fill(const T& value) {
        for (int32_t x = 0; x < width; ++x) {
            for (int32_t y = 0; y < height; ++y) {
                columns[x][y] = value;
            }
        }
    }

    const int32_t width;
    const int32_t height;
    T** columns;
};

}  // namespace game
