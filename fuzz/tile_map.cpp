// Reads arbitrary bytes as a tile map file and looks its tiles up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/tile_map.h"
#include "support/fuzz_device.h"
#include "support/loader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshDevice();
    fuzz::LoaderInput input(data, size);
    const render::TileMap map{std::string(fuzz::kInputName)};
    for (const char* name : {"", "plate", "frame", "background"}) {
        map.Get(name);
    }
    return 0;
}
