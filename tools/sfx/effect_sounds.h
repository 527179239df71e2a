#pragma once

#include <string>
#include <vector>

#include "sfx/sound.h"

namespace sfx {

struct NamedSound {
    std::string name;  // file name under data/sfx/, without ".ogg"
    Samples samples;
};

// Every sample the board's effects play: pops, drops, plate clinks,
// chimes, whooshes, blasts, token pickups, wows and ticks.
std::vector<NamedSound> EffectSounds();

}  // namespace sfx
