#pragma once

#include "core/ptr.h"
#include "io/stream.h"

namespace io {

// A read-only window [offset, offset + size) onto another stream. Positions
// are relative to the window and belong to the proxy alone: every read asks
// the base for the bytes at the proxy's own position, so several proxies over
// one base never disturb each other. Nothing outside the window is reachable.
class ProxyStream : public IStream {
public:
    ProxyStream(core::ptr<IStream> base, uint32_t offset, uint32_t size, std::string name);

    bool IsOpen() override { return base_ && base_->IsOpen(); }
    bool CanRead() override { return base_ && base_->CanRead(); }
    bool CanWrite() override { return false; }
    int32_t GetSize() override { return static_cast<int32_t>(size_); }
    // Also true once the base stream ran out before the window's end.
    bool IsEof() override;
    // The position is taken as unsigned and limited to the window's size.
    int32_t Seek(int32_t position) override;
    int32_t Tell() override { return static_cast<int32_t>(position_); }
    int32_t Read(void* buffer, uint32_t count) override;
    void Write(const void*, uint32_t) override {}
    std::string GetName() override { return name_; }

private:
    core::ptr<IStream> base_;
    uint32_t offset_;
    uint32_t size_;
    std::string name_;
    uint32_t position_ = 0;
    bool base_exhausted_ = false;
};

}  // namespace io
