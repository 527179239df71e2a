#include "support/scripted_ticks.h"

#include <cassert>

#include "os/time.h"

namespace testsupport {

namespace {

// The tick source is a plain function, so the scripted value lives here.
uint32_t scripted_now = 0;
bool installed = false;

uint32_t ReadScripted() {
    return scripted_now;
}

}  // namespace

ScriptedTicks::ScriptedTicks(uint32_t start) {
    assert(!installed);
    installed = true;
    scripted_now = start;
    os::SetTickSource(&ReadScripted);
}

ScriptedTicks::~ScriptedTicks() {
    os::SetTickSource(nullptr);
    installed = false;
}

void ScriptedTicks::Set(uint32_t now) {
    scripted_now = now;
}

void ScriptedTicks::Advance(uint32_t milliseconds) {
    scripted_now += milliseconds;
}

uint32_t ScriptedTicks::Now() const {
    return scripted_now;
}

}  // namespace testsupport
