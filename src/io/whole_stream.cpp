/*
 * Sizes a string to GetSize, reads from position 0 and trims it to what Read delivered.
 */
#include "io/whole_stream.h"

#include <algorithm>

namespace io {

std::string ReadWholeStream(const core::ptr<IStream>& stream) {
    if (!stream) {
        return {};
    }
    std::string bytes(static_cast<size_t>(std::max(stream->GetSize(), 0)), '\0');
    stream->Seek(0);
    bytes.resize(static_cast<size_t>(
        std::max(stream->Read(bytes.data(), static_cast<uint32_t>(bytes.size())), 0)));
    return bytes;
}

}  // namespace io
