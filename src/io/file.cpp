#include "io/file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/file_work.h"
#include "core/log.h"
#include "io/scramble.h"

namespace io {

namespace {

// Scrambled bytes are descrambled a block at a time, while the block is still
// in the cache from the read, rather than in a second pass over the whole
// request. The block is big enough that the reads per block cost little.
constexpr uint32_t kScrambledBlock = 256 * 1024;

// Fills bytes through read_block(destination, wanted, bytes_done), which
// delivers fewer than wanted only at the end of the file; returns how many
// bytes were delivered.
template <typename ReadBlock>
uint32_t ReadInBlocks(void* buffer, uint32_t count, bool scrambled, uint8_t key,
                      ReadBlock read_block) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    const uint32_t block = scrambled ? kScrambledBlock : count;
    uint32_t done = 0;
    while (done < count) {
        const uint32_t wanted = std::min(block, count - done);
        const auto got = static_cast<uint32_t>(read_block(bytes + done, wanted, done));
        if (scrambled) {
            Scramble(bytes + done, got, key);
        }
        done += got;
        if (got < wanted) {
            break;
        }
    }
    return done;
}

// The system may stop a read short of the count before the end of the file,
// when a signal arrives; only an end or an error stops this one.
size_t ReadFullyAt(int descriptor, uint8_t* bytes, size_t count, off_t position) {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(descriptor, bytes + done, count - done, position + done);
        if (got > 0) {
            done += static_cast<size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return done;
}

}  // namespace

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
    const core::FileWork waiting;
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
    if (file_ != nullptr && (mode_ & kUnbuffered) != 0) {
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
    open_ = file_ != nullptr;
}

int32_t File::GetSize() {
    if (file_ == nullptr) {
        return 0;
    }
    // Seeking a read stream may refill its buffer from the disk.
    const core::FileWork waiting;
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
    const core::FileWork waiting;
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
    const core::FileWork waiting;
    return static_cast<int32_t>(
        ReadInBlocks(buffer, count, xor_enabled_, xor_key_,
                     [this](uint8_t* destination, uint32_t wanted, uint32_t /*done*/) {
                         return std::fread(destination, 1, wanted, file_);
                     }));
}

int32_t File::ReadAt(int32_t position, void* buffer, uint32_t count) {
    if (file_ == nullptr || position < 0) {
        return 0;
    }
    const core::FileWork waiting;
    const int descriptor = fileno(file_);
    return static_cast<int32_t>(ReadInBlocks(
        buffer, count, xor_enabled_, xor_key_,
        [descriptor, position](uint8_t* destination, uint32_t wanted, uint32_t done) {
            return ReadFullyAt(descriptor, destination, wanted, off_t{position} + done);
        }));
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
