/*
 * Fills a plan's map layers from regions, plate functions and preplaced balls. Each step returns
 * the plan so calls chain, and Outline must come before Plates and Done.
 */
#include "levels/level_plan.h"

namespace levels {

namespace {

// Gives the column centre: x = 0 gives -10.5 and x = 21 gives 10.5.
double U(int x) {
    return x + 0.5 - kWidth / 2.0;
}

// Gives the row centre: y = 0 gives -7.5 and y = 15 gives 7.5.
double V(int y) {
    return y + 0.5 - kHeight / 2.0;
}

}  // namespace

LevelPlan& LevelPlan::Outline(const Region& region) {
    for (int x = 0; x < kWidth; ++x) {
        // Row 0 keeps its '0' fill so PlaceEmitters can put emitters there above runs that start
        // on row 1.
        for (int y = 1; y < kHeight; ++y) {
            map.cells.At(x, y) = region(U(x), V(y)) ? '1' : '0';
        }
    }
    return *this;
}

LevelPlan& LevelPlan::Plates(const std::function<int(double u, double v)>& plates) {
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const int count = map.cells.At(x, y) != '0' ? plates(U(x), V(y)) : 0;
            // The count is stored as a digit, so 2 becomes '2'; missing cells always get '0'.
            map.plates.At(x, y) = static_cast<char>('0' + count);
        }
    }
    return *this;
}

LevelPlan& LevelPlan::Place(int x, int y, char letter) {
    map.balls.At(x, y) = letter;
    return *this;
}

LevelPlan& LevelPlan::Pair(int x, int y, char letter) {
    map.balls.At(x, y) = letter;
    // Gives the mirror column, so x = 4 pairs with 17.
    map.balls.At(kWidth - 1 - x, y) = letter;
    return *this;
}

LevelPlan& LevelPlan::LockedPair(int x, int y, char letter) {
    Pair(x, y, letter);
    map.locks.At(x, y) = '1';
    map.locks.At(kWidth - 1 - x, y) = '1';
    return *this;
}

LevelPlan& LevelPlan::Done() {
    PlaceEmitters(map);
    return *this;
}

}  // namespace levels
