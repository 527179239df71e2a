/*
 * Sizes a buffer to the stream's whole length, then shrinks it to the byte count that Read
 * actually returns.
 */
#include "support/stream_bytes.h"

namespace testsupport {

std::string ReadAll(const core::ptr<io::IStream>& stream) {
    std::string bytes(static_cast<size_t>(stream->GetSize()), '\0');
    bytes.resize(static_cast<size_t>(stream->Read(bytes.data(), bytes.size())));
    return bytes;
}

}  // namespace testsupport
