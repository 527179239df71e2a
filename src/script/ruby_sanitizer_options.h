#pragma once

// Sanitizer settings for programs that run the Ruby interpreter: the game and
// the test programs. Include this from the program's main file only: it
// defines the hooks the sanitizer runtime looks up by name.

#if defined(__SANITIZE_ADDRESS__)
// The interpreter's collector finds live objects by scanning the machine
// stack, so frames must stay on it rather than move to the heap. A script
// asking for more memory than there is gets the interpreter's NoMemoryError,
// as without the sanitizer, rather than ending the program.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0:allocator_may_return_null=1";
}

// The interpreter is never shut down: what its live objects own is still
// allocated at exit and only reachable through its own heap pages, which the
// leak checker does not scan. The D-Bus client that SDL's video start-up
// uses keeps its state for the life of the process too.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libruby-3.1.so\nleak:libdbus-1.so\n";
}
#endif
