/*
 * Loads, once per process, the effect templates and border tiles that every picture puzzle shares.
 * Get always hands out the same function-local instance, so every caller sees the same fields, and
 * a second Load returns at once.
 */
#include "lumo_gui/jigsaw_resources.h"

#include "effects/effect.h"

namespace lumo {

// Built on the first call; C++ initialises a function-local static only once.
JigsawResources& JigsawResources::Get() {
    static JigsawResources resources;
    return resources;
}

void JigsawResources::Load() {
    if (loaded) {
        return;
    }
    place = effects::Effect::FromFile("data/effects/jigsaw/place.xml");
    place_orig = effects::Effect::FromFile("data/effects/jigsaw/place_orig.xml");
    swap = effects::Effect::FromFile("data/effects/jigsaw/swap.xml");
    swap_result = effects::Effect::FromFile("data/effects/jigsaw/swap_result.xml");
    swap_result2 = effects::Effect::FromFile("data/effects/jigsaw/swap_result2.xml");
    no_way = effects::Effect::FromFile("data/effects/jigsaw/no_way.xml");
    win = effects::Effect::FromFile("data/effects/jigsaw/win.xml");
    normal_border = render::Tile::FromTextureName("data/gfx/jigsaw_border_normal.png");
    active_border = render::Tile::FromTextureName("data/gfx/jigsaw_border_active.png");
    start_border = render::Tile::FromTextureName("data/gfx/jigsaw_border_start.png");
    // Set last and set even when some files failed to load, so a file that did not load is never
    // tried again.
    loaded = true;
}

}  // namespace lumo
