// Reads arbitrary bytes as a level set file, then every level and episode it
// kept, as the level map and the board ask for them.
#include <cstddef>
#include <cstdint>

#include "lumo/level_set.h"
#include "support/loader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoaderInput input(data, size);
    lumo::LevelSet set;
    set.Load(fuzz::kInputName);
    for (uint32_t index = 0; index < set.GetLevelCount(); ++index) {
        const core::ptr<lumo::Level> level = set.GetLevel(index);
        level->GetBonus("recolor");
        level->options.Get("map");
        set.GetNextLevel(index);
    }
    for (const auto& [id, episode] : set.GetEpisodes()) {
        episode->options.Get("name");
    }
    return 0;
}
