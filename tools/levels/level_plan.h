#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "levels/level_map.h"
#include "levels/shapes.h"

namespace levels {

// Everything one level of the set says: its options, its ball rules and its
// map.
struct LevelPlan {
    std::string name;
    std::string background;
    int time_limit = 0;        // seconds
    std::vector<int> colours;  // 0-7, the "c_" bonuses
    int tokens1 = 0;
    int tokens5 = 0;
    int tokens10 = 0;
    std::map<std::string, int> specials;  // bonus name -> weight among colours of 100
    LevelMap map;

    // Cells of the outline exist; the top row stays free for emitters.
    LevelPlan& Outline(const Region& region);
    // Every existing cell gets the plates `plates` gives it (0 to 3).
    LevelPlan& Plates(const std::function<int(double u, double v)>& plates);
    // A preplaced ball at (x, y) alone.
    LevelPlan& Place(int x, int y, char letter);
    // A preplaced ball at (x, y) and its mirror image across the middle.
    LevelPlan& Pair(int x, int y, char letter);
    // The same, locked.
    LevelPlan& LockedPair(int x, int y, char letter);
    // Ends the map: places the emitters.
    LevelPlan& Done();
};

struct EpisodePlan {
    int id;
    std::string name;
    std::vector<LevelPlan> levels;
};

// The game's level set, in play order.
std::vector<EpisodePlan> Catalogue();

}  // namespace levels
