#include "io/proxy_stream.h"

#include <algorithm>

#include "core/file_work.h"

namespace io {

ProxyStream::ProxyStream(core::ptr<IStream> base, uint32_t offset, uint32_t size, std::string name)
    : base_(std::move(base)), offset_(offset), size_(size), name_(std::move(name)) {}

bool ProxyStream::IsEof() {
    return !base_ || base_exhausted_ || position_ >= size_;
}

int32_t ProxyStream::Seek(int32_t position) {
    position_ = std::min(static_cast<uint32_t>(position), size_);
    base_exhausted_ = false;
    return static_cast<int32_t>(position_);
}

int32_t ProxyStream::Read(void* buffer, uint32_t count) {
    if (IsEof()) {
        return 0;
    }
    // The base is the archive's file, or whatever a source reads from.
    const core::FileWork waiting;
    uint32_t wanted = std::min(count, size_ - position_);
    const int32_t delivered =
        std::max(base_->ReadAt(static_cast<int32_t>(offset_ + position_), buffer, wanted), 0);
    position_ += static_cast<uint32_t>(delivered);
    // A base shorter than the window (a damaged table) must still end the
    // window, or a reader looping until end of file would never stop.
    base_exhausted_ = static_cast<uint32_t>(delivered) < wanted;
    return delivered;
}

}  // namespace io
