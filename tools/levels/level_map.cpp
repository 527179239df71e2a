/*
 * Joins a level's five map layers into one option string and puts emitters above vertical runs of
 * existing cells.
 */
#include "levels/level_map.h"

namespace levels {

std::string LevelMap::Text() const {
    return cells.Text() + ";" + emitters.Text() + ";" + plates.Text() + ";" + balls.Text() + ";" +
           locks.Text();
}

void PlaceEmitters(LevelMap& map) {
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const bool exists = map.cells.At(x, y) != '0';
            const bool above = y > 0 && map.cells.At(x, y - 1) != '0';
            if (exists && !above) {
                // For example, a column with cells on rows 3 to 15 gets an emitter on row 2.
                map.emitters.At(x, y > 0 ? y - 1 : 0) = '1';
            }
        }
    }
}

}  // namespace levels
