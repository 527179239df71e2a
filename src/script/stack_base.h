#pragma once

#include <ruby.h>

// The interpreter's collector scans the machine stack for object references,
// from wherever it runs up to a base address. Every program that starts the
// interpreter writes this as the first statement of main, so that the base
// lies in main's own frame and references held in any later frame are seen.
#define QUILL_SCRIPT_INIT_STACK() RUBY_INIT_STACK
