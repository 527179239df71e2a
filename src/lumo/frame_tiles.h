#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lumo {

class Board;

// Kinds of frame tile drawn around a board's existing cells, by index.
constexpr int32_t kFrameTileKinds = 17;

// Which of its eight neighbours of a position are existing cells, one bit per
// neighbour: bit k is character k of the mask text (top-left, top, top-right,
// left, right, bottom-left, bottom, bottom-right). Positions off the board
// count as missing cells.
uint8_t NeighbourBits(const Board& board, int32_t x, int32_t y);
// The same as the text of '1' and '0' the rules are written in.
std::string NeighbourMaskText(uint8_t bits);

// The frame tiles of every neighbour mask. A rule's pattern is eight
// characters of '1', '0' or ' ', a blank standing for either value; every
// concrete mask a rule produces collects its tiles in registration order, so
// a tile that two rules give is drawn twice.
class MaskRules {
public:
    // tile1 always; tile2 to tile4 each only when 0 or more. A pattern that is
    // not eight such characters is logged and registers nothing.
    void Add(const std::string& pattern, int32_t tile1, int32_t tile2, int32_t tile3,
             int32_t tile4);
    const std::vector<int32_t>& TilesOf(uint8_t bits) const { return tiles_[bits]; }

private:
    std::array<std::vector<int32_t>, 256> tiles_;
};

// The frame-tile list of every position of a board and the one-cell ring
// around it; existing cells have none.
class FrameTiles {
public:
    FrameTiles(const Board& board, const MaskRules& rules);

    // x from -1 to the board's width, y from -1 to its height.
    const std::vector<int32_t>& At(int32_t x, int32_t y) const;
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

private:
    int32_t width_;
    int32_t height_;
    // Row by row from (-1, -1); null where a position has no tiles.
    std::vector<const std::vector<int32_t>*> lists_;
};

}  // namespace lumo
