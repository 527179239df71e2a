/*
 * Answers every per-user folder request with the folder given at construction and keeps only the
 * latest request, e.g. kind 2 and name "game" as "2 game".
 */
#include "support/folder_platform.h"

namespace testsupport {

std::string FolderPlatform::GetUserFolder(int32_t kind, const std::string& name) {
    asked_ = std::to_string(kind) + " " + name;
    return folder_;
}

}  // namespace testsupport
