#pragma once

#include <string>

namespace testsupport {

// The repository the tests read shipped and fixture files from: the folder
// ctest names in QUILL_SOURCE_DIR, or the working folder without it.
std::string SourceDir();

}  // namespace testsupport
