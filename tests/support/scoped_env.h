#pragma once

#include <string>

namespace testsupport {

// Sets (or, given nullptr, removes) an environment variable for as long as the
// object lives, then puts the earlier value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_value_;
    bool had_value_;
};

}  // namespace testsupport
