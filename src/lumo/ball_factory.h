#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/ptr.h"
#include "lumo/ball.h"
#include "math/vector2.h"

namespace lumo {

// How a kind takes part in random picks, and the sprite its balls copy.
struct BallType {
    uint32_t threshold = 0;
    uint32_t weight = 0;
    core::ptr<game::Sprite> sprite;
};

// Makes every ball of the level: by kind, by map letter, or at random by the
// registered weights.
class BallFactory {
public:
    void Clear();
    void RegisterType(int32_t kind, const core::ptr<game::Sprite>& sprite, uint32_t weight,
                      uint32_t threshold);
    void RebuildPickList();
    void RebuildColourList();
    // Empty when the kind needs a colour and the level has none.
    core::ptr<Ball> Create(int32_t kind);
    // Empty for a letter outside the map's table.
    core::ptr<Ball> CreateFromLetter(char letter);
    // Empty when no registered kind can be picked.
    core::ptr<Ball> CreateRandom();

    bool hide_effects = false;
    std::map<int32_t, BallType> types;
    std::vector<int32_t> pick_list;
    std::vector<int32_t> colour_list;
    uint32_t counter = 0;
    math::Vector2 cell_size;
    bool resize_sprites = false;
    math::Vector2 sprite_size;

private:
    void RebuildEmptyLists();
    std::vector<int32_t> Qualifying(int32_t last_kind) const;
};

}  // namespace lumo
