/*
 * Joins the name to os::GetDataHome, creates that folder, and falls back to the working folder
 * when the base is empty or creation fails; the kind is not read.
 */
#include "platform/user_data_folder.h"

#include "core/log.h"
#include "os/user_folder.h"

namespace platform {

std::string UserDataFolder(int32_t /*kind*/, const std::string& name) {
    const std::string base = os::GetDataHome();
    if (!base.empty()) {
        const std::string folder = base + "/" + name;
        if (os::MakeFolders(folder)) {
            return folder + "/";
        }
    }
    // Reached both on an empty base, which logs empty quotes, and on a failed creation.
    core::Log::Instance()->Printf(
        "Can't make the user folder below \"%s\", using the working folder", base.c_str());
    const std::string fallback = "./" + name;
    os::MakeFolders(fallback);
    return fallback + "/";
}

}  // namespace platform
