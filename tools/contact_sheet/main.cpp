// Draws every sprite state, tile and effect of data/ with the game's GL
// device into one labelled picture, for a person to look over; with --gui
// the screens' pictures, with --screens the game's screens themselves. Run
// it from the repository's root on an X display (`make contact-sheet`,
// `make gui-sheet`, `make screens-sheet`).
#include <SDL.h>

#include <cstdio>
#include <string>

#include "audio/sample_cache.h"
#include "contact_sheet/board_look.h"
#include "contact_sheet/gui_sheet.h"
#include "contact_sheet/reward_sheet.h"
#include "contact_sheet/screens_sheet.h"
#include "contact_sheet/sheet_items.h"
#include "contact_sheet/sheet_layout.h"
#include "core/clock.h"
#include "effects/effect_factory.h"
#include "os/time.h"
#include "platform/platform.h"
#include "render/font_manager.h"
#include "render/gl_test_window.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "script/ruby_sanitizer_options.h"
#include "script/stack_base.h"

namespace {

// The game clock runs on a counter of our own, so every effect is caught
// at the same moments on every run.
uint32_t ticks = 1000;

uint32_t ReadTicks() {
    return ticks;
}

void Advance(uint32_t ms) {
    ticks += ms;
    core::Clock::Instance()->Update();
}

}  // namespace

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    // With --gui, the screens' pictures instead of the board's; with
    // --screens, the screens as the game shows them.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (argc != 2 && mode != "--gui" && mode != "--screens") {
        std::fprintf(stderr, "usage: contact_sheet [--gui | --screens] <picture.png>\n");
        return 2;
    }
    const char* const out = argv[argc - 1];
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "contact_sheet: no display: %s\n", SDL_GetError());
        return 1;
    }
    os::SetTickSource(&ReadTicks);
    core::Clock::Instance()->Update();
    auto* window = new rendertest::GlTestWindow();
    platform::Platform::Instance()->SetImplementation(window);  // owns it from here
    if (window->GetWindow() == nullptr) {
        std::fprintf(stderr, "contact_sheet: no window: %s\n", SDL_GetError());
        return 1;
    }
    bool ok = false;
    {
        render::RenderGL device;
        if (!device.Init(800, 600, 32, false)) {
            std::fprintf(stderr, "contact_sheet: the GL device did not start\n");
            return 1;
        }
        device.SetOrtho(800.0f, 600.0f);
        render::Render::Instance()->SetImplementation(&device);
        audio::SampleCache::Instance()->SetFolder("data/sfx/");
        render::FontManager::Instance()->SetFolder("data/fonts/");
        effects::RegisterEffects();

        sheet::SheetLayout layout(device, render::FontManager::Instance()->Get("sans_14.xml"));
        if (mode == "--gui") {
            sheet::AddGuiArt(layout, device);
            sheet::AddRewardArt(layout, device, &Advance);
        } else if (mode == "--screens") {
            sheet::AddScreens(layout, device, &Advance);
        } else {
            sheet::AddSprites(layout);
            sheet::AddTiles(layout, device);
            sheet::AddBoardLook(layout, device);
            sheet::AddEffects(layout, device, &Advance);
        }
        ok = layout.Save(out);
        render::Render::Instance()->SetImplementation(nullptr);
    }
    platform::Platform::Destroy();
    SDL_Quit();
    if (!ok) {
        std::fprintf(stderr, "contact_sheet: could not write %s\n", out);
        return 1;
    }
    return 0;
}
