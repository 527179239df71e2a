#pragma once

#include <array>
#include <string>

namespace levels {

constexpr int kWidth = 22;
constexpr int kHeight = 16;

// One character per cell, row 0 first, each row from column 0: the order in
// which the board reads a map layer.
struct Layer {
    std::array<char, kWidth * kHeight> cells;

    explicit Layer(char fill = '0') { cells.fill(fill); }
    char& At(int x, int y) { return cells[x + y * kWidth]; }
    char At(int x, int y) const { return cells[x + y * kWidth]; }
    std::string Text() const { return std::string(cells.begin(), cells.end()); }
};

// The five layers of a level map: cells, emitters, plates, preplaced balls,
// locks.
struct LevelMap {
    Layer cells;
    Layer emitters;
    Layer plates;
    Layer balls;
    Layer locks;

    // The layers joined by ";" as the level's "map" option.
    std::string Text() const;
};

// Puts an emitter just above the top of every vertical run of cells, in the
// missing cell there, so every cell of the shape can hold a ball at rest and
// new balls drop in from outside it. A run that starts on the top row gets
// its emitter on its own top cell.
void PlaceEmitters(LevelMap& map);

}  // namespace levels
