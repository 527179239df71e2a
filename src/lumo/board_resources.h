#pragma once

#include <string>

#include "core/ptr.h"
#include "render/tile.h"

namespace effects {
class Effect;
}
namespace game {
class Sprite;
}

namespace lumo {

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
