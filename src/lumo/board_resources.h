#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "render/tile.h"

namespace effects {
class Effect;
}
namespace game {
class Sprite;
}

namespace lumo {

// Every effect file the board loads, in loading order.
const std::vector<std::string>& BoardEffectFiles();

// Effects picked by a number: recolouring by the size of its square,
// reshuffling by its half width, a collected token by its value.
enum class NumberedEffect { kNone, kRecolour, kReshuffle, kToken };

// The file of that family's effect for the number; "" when it has none.
std::string NumberedEffectFile(NumberedEffect family, int32_t number);

// The templates every board plays copies of, loaded once per process.
struct BoardResources {
    static BoardResources& Get();
    // The effect template read from this file; empty before loading or for a
    // file the board never loads.
    core::ptr<effects::Effect> Effect(const std::string& file) const;

    bool loaded = false;
    render::Tile lock_tile;
    core::ptr<game::Sprite> highlight;
    core::ptr<game::Sprite> highlight2;
};

}  // namespace lumo
