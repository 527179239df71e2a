#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The folder for the program's files, ending with "/", created (with its
// parents) when missing: the named folder below the user's data folder. The
// kind shared by all users gives that same folder: a folder every user could
// write to would let one user plant files that another's game then reads.
// When no such folder can be had, logs why and gives "./" + name + "/", so
// files never land in the file system's root.
std::string UserDataFolder(int32_t kind, const std::string& name);

}  // namespace platform
