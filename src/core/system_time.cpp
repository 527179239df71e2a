/*
 * Hands back the operating system's tick count unchanged, as the millisecond timer.
 */
#include "core/system_time.h"

#include "os/time.h"

namespace core {

uint32_t GetSystemTime() {
    return os::GetTicks();
}

}  // namespace core
