// Reads arbitrary bytes as a language file and looks messages, fonts and
// textures up in what it gave.
#include <cstddef>
#include <cstdint>
#include <string>

#include "i18n/localization.h"
#include "support/loader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        fuzz::LoaderInput input(data, size);
        core::Localization* tables = core::Localization::Instance();
        tables->Load(fuzz::kInputName);
        for (const char* name : {"", "start", "sans_20.xml", "data/gfx/gui/logo.png"}) {
            tables->GetMessage(name);
            tables->MapFont(name);
            tables->MapTexture(name);
        }
    }
    // The tables only grow: every input starts from empty ones.
    core::Localization::Destroy();
    return 0;
}
