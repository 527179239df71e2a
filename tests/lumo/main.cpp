#include <gtest/gtest.h>

#include "script/engine_ruby.h"
#include "script/stack_base.h"

#if defined(__SANITIZE_ADDRESS__)
// The interpreter's collector finds live objects by scanning the machine
// stack, so frames must stay on it rather than move to the heap.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0";
}

// The interpreter is never shut down; what its objects own stays allocated at
// exit, reachable only through its own heap pages.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libruby-3.1.so\n";
}
#endif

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
