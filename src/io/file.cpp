#include "io/file.h"

#include <algorithm>
#include <vector>

#include "core/log.h"
#include "io/scramble.h"

namespace io {

File::File(const std::string& path, uint32_t mode) : mode_(mode), path_(path) {
    if (path_.empty()) {
        core::Log::Instance()->Printf("Empty filename was given!");
        return;
    }
    Open();
}

File::File(const char* path, uint32_t mode) : mode_(mode), path_(path) {
    if (!path_.empty()) {
        Open();
    }
}

File::~File() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void File::Open() {
    // Each mode bit opens the file in turn and the last open wins; the write
    // bit truncates even when append follows it.
    static const struct {
        uint32_t bit;
        const char* c_mode;
    } kOpens[] = {{kRead, "rb"}, {kWrite, "wb"}, {kAppend, "ab"}};
    for (const auto& open : kOpens) {
        if ((mode_ & open.bit) == 0) {
            continue;
        }
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        file_ = std::fopen(path_.c_str(), open.c_mode);
    }
    open_ = file_ != nullptr;
}

int32_t File::GetSize() {
    if (file_ == nullptr) {
        return 0;
    }
    long position = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    long size = std::ftell(file_);
    std::fseek(file_, position, SEEK_SET);
    return static_cast<int32_t>(size);
}

bool File::IsEof() {
    return file_ == nullptr || std::feof(file_) != 0;
}

int32_t File::Seek(int32_t position) {
    if (file_ == nullptr) {
        return 0;
    }
    std::fseek(file_, position, SEEK_SET);
    return Tell();
}

int32_t File::Tell() {
    return file_ == nullptr ? 0 : static_cast<int32_t>(std::ftell(file_));
}

int32_t File::Read(void* buffer, uint32_t count) {
    if (file_ == nullptr) {
        return 0;
    }
    if (!xor_enabled_) {
        return static_cast<int32_t>(std::fread(buffer, 1, count, file_));
    }
    // Descrambled a block at a time, while the block is still in the cache
    // from the read, rather than in a second pass over the whole request.
    constexpr uint32_t kBlock = 256 * 1024;
    auto* bytes = static_cast<uint8_t*>(buffer);
    uint32_t delivered = 0;
    while (delivered < count) {
        const uint32_t wanted = std::min(kBlock, count - delivered);
        const size_t got = std::fread(bytes + delivered, 1, wanted, file_);
        Scramble(bytes + delivered, got, xor_key_);
        delivered += static_cast<uint32_t>(got);
        if (got < wanted) {
            break;
        }
    }
    return static_cast<int32_t>(delivered);
}

void File::Write(const void* data, uint32_t count) {
    // An empty write may come with no buffer at all, which fwrite must not see.
    if (file_ == nullptr || count == 0) {
        return;
    }
    if (xor_enabled_) {
        // The caller's bytes stay as they are; a scrambled copy goes to disk.
        const auto* bytes = static_cast<const uint8_t*>(data);
        std::vector<uint8_t> scrambled(bytes, bytes + count);
        Scramble(scrambled.data(), count, xor_key_);
        std::fwrite(scrambled.data(), 1, count, file_);
    } else {
        std::fwrite(data, 1, count, file_);
    }
    std::fflush(file_);
}

void File::SetXorKey(uint8_t key) {
    xor_enabled_ = true;
    xor_key_ = key;
}

}  // namespace io
