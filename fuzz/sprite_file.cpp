// Reads arbitrary bytes as a sprite file, then copies it and draws every
// state of the copy over time, as balls and boids do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "effects/effect_factory.h"
#include "effects/sprite.h"
#include "support/fuzz_device.h"
#include "support/loader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (effects::RegisterEffects(), true);
    (void)registered;
    fuzz::FreshDevice();
    fuzz::LoaderInput input(data, size);
    const game::Sprite sprite{std::string(fuzz::kInputName)};
    std::unique_ptr<game::Sprite> copy(sprite.Clone());
    copy->MoveTo(100.0f, 100.0f);
    for (const auto& state : sprite.GetStates()) {
        copy->SetState(state.first);
        for (uint32_t now : {0u, 30u, 700u, 5000u}) {
            copy->UpdateAt(now);
            copy->DrawAt(now);
        }
    }
    return 0;
}
