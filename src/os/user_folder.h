#pragma once

#include <string>

namespace os {

// The folder under which programs keep their per-user data, without a
// trailing separator: $XDG_DATA_HOME when it holds an absolute path, else
// ~/.local/share. "" when neither can be found.
std::string GetDataHome();

// Creates the folder and any missing parents, each readable by the user only.
// True when the folder exists afterwards.
bool MakeFolders(const std::string& path);

}  // namespace os
