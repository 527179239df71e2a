#pragma once

#include <string>

namespace io {

// A resource name may only reach below the data folders: it must not be
// absolute (a leading '/' or '\') and no part of it, split at either slash,
// may be "..". Data files, scripts and settings all supply such names.
bool IsSafeResourceName(const std::string& name);

}  // namespace io
