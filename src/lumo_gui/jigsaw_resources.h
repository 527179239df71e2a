#pragma once

#include "core/ptr.h"
#include "render/tile.h"

namespace effects {
class Effect;
}

namespace lumo {

// The effect templates and border pictures every picture puzzle shares,
// loaded by the first puzzle and kept until the program ends. Until then
// the templates are empty and the borders plain tiles.
struct JigsawResources {
    static JigsawResources& Get();
    // Nothing once loaded. A file that does not load leaves an empty
    // template or a border without picture.
    void Load();

    bool loaded = false;
    core::ptr<effects::Effect> place;
    core::ptr<effects::Effect> place_orig;
    core::ptr<effects::Effect> swap;
    core::ptr<effects::Effect> swap_result;
    core::ptr<effects::Effect> swap_result2;
    core::ptr<effects::Effect> no_way;
    core::ptr<effects::Effect> win;
    render::Tile normal_border;
    render::Tile active_border;
    render::Tile start_border;
};

}  // namespace lumo
