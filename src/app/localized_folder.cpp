/*
 * Builds the resource prefix for the setting "localized_data". For example, "de" gives "de/",
 * "de/" stays as it is, and a name that is not safe is logged and gives "".
 */
#include "app/localized_folder.h"

#include "core/log.h"
#include "io/resource_name.h"

namespace app {

std::string LocalizedFolderPrefix(const std::string& setting) {
    if (setting.empty()) {
        return "";
    }
    if (!io::IsSafeResourceName(setting)) {
        core::Log::Instance()->Printf("localized_data %s ignored: not a folder below the game's",
                                      setting.c_str());
        return "";
    }
    return setting.back() == '/' ? setting : setting + "/";
}

}  // namespace app
