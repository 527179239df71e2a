/*
 * Reads at most kMaxIconFileBytes of an icon stream, starting at offset 0, and rejects it when the
 * size its header declares exceeds kMaxIconSide.
 */
#include "platform_sdl/icon_file.h"

#include <algorithm>

#include "render/image_decoder.h"

namespace platform {

std::vector<uint8_t> ReadIconFile(io::IStream& stream) {
    if (!stream.IsOpen()) {
        return {};
    }
    std::vector<uint8_t> bytes(kMaxIconFileBytes);
    // A negative read result becomes zero bytes, and a short read shrinks the buffer to what
    // arrived.
    bytes.resize(static_cast<size_t>(
        std::max(stream.ReadAt(0, bytes.data(), static_cast<uint32_t>(bytes.size())), 0)));
    int32_t width = 0;
    int32_t height = 0;
    // A header whose size cannot be read still passes here; decoding decides later.
    if (render::ReadImageSize(bytes, &width, &height) &&
        (width > kMaxIconSide || height > kMaxIconSide)) {
        return {};
    }
    return bytes;
}

}  // namespace platform
