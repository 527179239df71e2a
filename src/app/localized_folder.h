#pragma once

#include <string>

namespace app {

// The prefix of the resource source for the setting "localized_data": the
// folder with a "/" after it, so the source's plain concatenation lands
// inside it. Only a plain relative folder below the game's own is taken;
// anything else (an absolute path, a ".." part) is logged and gives "", so a
// settings file cannot point the game at scripts from elsewhere. "" when the
// setting is empty.
std::string LocalizedFolderPrefix(const std::string& setting);

}  // namespace app
