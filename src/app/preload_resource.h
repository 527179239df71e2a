#pragma once

#include <string>

namespace app {

// Loads one resource of a preload list into the cache its name's last four
// characters choose, where it stays for the next screen: ".xml" the XML
// document cache, ".ogg" the sample cache, anything else (and every name of
// four characters or fewer) the texture cache. Case counts.
void PreloadResource(const std::string& name);

}  // namespace app
