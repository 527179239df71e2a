#include "render/driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace render {

namespace {

int CollectDrivers(dl_phdr_info* info, size_t, void* found) {
    const char* name = info->dlpi_name;
    if (name != nullptr && std::strstr(name, "_dri.so") != nullptr) {
        static_cast<std::vector<std::string>*>(found)->push_back(name);
    }
    return 0;
}

}  // namespace

void KeepGraphicsDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(&CollectDrivers, &drivers);
    for (const std::string& driver : drivers) {
        // Only marks the already loaded library; the handle is never closed on purpose.
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace render
