#pragma once

#include <cstdint>

namespace testsupport {

// Replaces the system millisecond counter with a value the test sets, for as
// long as the object lives. Only one may exist at a time.
class ScriptedTicks {
public:
    explicit ScriptedTicks(uint32_t start);
    ~ScriptedTicks();
    ScriptedTicks(const ScriptedTicks&) = delete;
    ScriptedTicks& operator=(const ScriptedTicks&) = delete;

    void Set(uint32_t now);
    // Moves the counter on, wrapping at 2^32 like the real one.
    void Advance(uint32_t milliseconds);
    uint32_t Now() const;
};

}  // namespace testsupport
