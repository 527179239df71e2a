/*
 * Swaps an environment variable for the lifetime of the object. The earlier value or its absence
 * is saved first, then put back.
 */
#include "support/scoped_env.h"

#include <cstdlib>

namespace testsupport {

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // The text from getenv may be overwritten by setenv, so it is copied into old_value_ before
    // the change.
    const char* old_value = std::getenv(name);
    had_value_ = old_value != nullptr;
    if (had_value_) {
        old_value_ = old_value;
    }
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

// A variable that was absent before is removed, not set to empty.
ScopedEnv::~ScopedEnv() {
    if (had_value_) {
        setenv(name_.c_str(), old_value_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

}  // namespace testsupport
