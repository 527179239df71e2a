#pragma once

#include <string>

#include "core/ptr.h"
#include "io/stream.h"

namespace testsupport {

// The stream's bytes from where it stands, as many as it will read.
std::string ReadAll(const core::ptr<io::IStream>& stream);

}  // namespace testsupport
