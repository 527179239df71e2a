#include <gtest/gtest.h>

#include "script/engine_ruby.h"
#include "script/stack_base.h"
#include "script/ruby_sanitizer_options.h"

// The interpreter runs before any test, as it does in the game before the
// power-up table is first used, so the table defines its script class.
int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    testing::InitGoogleTest(&argc, argv);
    if (script::EngineRuby::Start() == nullptr) {
        return 1;
    }
    return RUN_ALL_TESTS();
}
