#pragma once

#include <optional>

namespace testsupport {

// The one place a test process keeps its render device. The game has a
// single device for its whole run, so what it loads once for the process
// (effect templates) keeps a pointer to the device it was loaded with. Tests
// that each want a device of their own make it here: every device of the
// run sits at the same address, and such a pointer reaches the device of the
// test at hand instead of one an earlier test destroyed.
template <typename Device>
class DeviceForTheRun {
public:
    // The last device ends and a new one takes its place.
    static Device& Renew() {
        End();
        return Slot().emplace();
    }
    // The device ends; its place waits for the next one.
    static void End() { Slot().reset(); }

private:
    // Never destroyed: the templates that point into it live until exit.
    static std::optional<Device>& Slot() {
        static auto* slot = new std::optional<Device>;
        return *slot;
    }
};

}  // namespace testsupport
