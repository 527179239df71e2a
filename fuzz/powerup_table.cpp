// Reads arbitrary bytes as a power-up table, then asks every kind it kept for
// the prices, options and charging times the shop and the board read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lumo/powerup_table.h"
#include "support/loader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoaderInput input(data, size);
    lumo::PowerupTable* table = lumo::PowerupTable::Instance();
    table->Load(fuzz::kInputName);
    for (const std::string& name : table->GetNames()) {
        const core::ptr<lumo::PowerupDefinition> kind = table->Find(name);
        for (uint32_t level = 0; level <= kind->GetLevelCount(); ++level) {
            kind->GetLevelPrice(level);
            kind->GetLevelOptions(level, "count");
            kind->GetFillingTime(level, level + 2);
        }
    }
    lumo::PowerupTable::Destroy();
    return 0;
}
