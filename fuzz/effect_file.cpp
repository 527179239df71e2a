// Reads arbitrary bytes as an effect file and plays it as the running-effect
// list would: started, updated and drawn over a few seconds, copied and the
// copy played as well.
#include <cstddef>
#include <cstdint>

#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "support/fuzz_device.h"
#include "support/loader_input.h"

namespace {

void Play(effects::Effect& effect) {
    effect.Start(false);
    for (uint32_t now : {0u, 16u, 40u, 500u, 2000u, 9000u}) {
        effect.UpdateAt(now);
        effect.Draw();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (effects::RegisterEffects(), true);
    (void)registered;
    fuzz::FreshDevice();
    fuzz::LoaderInput input(data, size);
    const core::ptr<effects::Effect> effect = effects::Effect::FromFile(fuzz::kInputName);
    const core::ptr<effects::Effect> copy(effect->Clone());
    Play(*effect);
    Play(*copy);
    return 0;
}
