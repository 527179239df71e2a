#pragma once

#include <string>

#include "core/ptr.h"
#include "io/stream.h"

namespace io {

// Every byte of the stream from its start; "" for an empty handle.
std::string ReadWholeStream(const core::ptr<IStream>& stream);

}  // namespace io
