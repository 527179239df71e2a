#pragma once

#include <cstdint>
#include <vector>

#include "io/stream.h"

namespace platform {

// The largest icon side window managers show.
constexpr int32_t kMaxIconSide = 256;
// The most of an icon file that is read. A picture of 256 x 256 texels,
// stored uncompressed at 16 bits a channel, takes about 520 KiB; the rest
// leaves room for what picture tools write beside it. A file padded far
// beyond its picture is not read whole, and a picture cut short by the limit
// does not decode.
constexpr uint32_t kMaxIconFileBytes = 2u << 20;

// The first kMaxIconFileBytes of the stream, or none when it is not open or
// its header declares more than kMaxIconSide texels a side: decoding such a
// picture could take gigabytes, and the window manager's property could not
// carry it.
std::vector<uint8_t> ReadIconFile(io::IStream& stream);

}  // namespace platform
