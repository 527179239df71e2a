#include <gtest/gtest.h>

#include "effects/effect_factory.h"
#include "gui/script_globals.h"
#include "script/engine.h"
#include "script/engine_ruby.h"
#include "script/stack_base.h"
#include "support/ruby_sanitizer_options.h"

// Handlers run through the script front end with the interpreter behind it,
// and effect files make their effects, as in the game.
int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    testing::InitGoogleTest(&argc, argv);
    script::EngineRuby* engine = script::EngineRuby::Start();
    if (engine == nullptr) {
        return 1;
    }
    script::Engine::Instance()->SetImplementation(engine);
    gui::RegisterGlobalFunctions();
    effects::RegisterEffects();
    return RUN_ALL_TESTS();
}
