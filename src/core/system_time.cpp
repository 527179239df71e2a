#include "core/system_time.h"

#include "os/time.h"

namespace core {

uint32_t GetSystemTime() {
    return platform::os::GetTicks();
}

}  // namespace core
