/*
 * Returns the folder named by QUILL_SOURCE_DIR, or "." when that variable is unset.
 */
#include "support/source_dir.h"

#include <cstdlib>

namespace testsupport {

std::string SourceDir() {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    return source != nullptr ? source : ".";
}

}  // namespace testsupport
