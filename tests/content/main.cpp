/*
 * Runs the script stack macro first, then starts gtest, registers the app's global functions and
 * runs every test.
 */
#include <gtest/gtest.h>

#include "app/script_globals.h"
#include "script/ruby_sanitizer_options.h"
#include "script/stack_base.h"

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    testing::InitGoogleTest(&argc, argv);
    app::RegisterGlobalFunctions();
    return RUN_ALL_TESTS();
}
