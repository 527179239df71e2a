/*
 * Store copies the text into a zeroed buffer and writes it word by word between two version
 * increments. Load copies the words and keeps them only if the version was even and unchanged
 * around the copy. It retries up to 100 times.
 */
#include "script/published_text.h"

#include <cstring>

namespace script {

void PublishedText::Store(const std::string& text) {
    char bytes[kCapacity] = {};
    // At most kCapacity - 1 bytes are copied, so the zeroed buffer keeps a terminating zero: a
    // 200-byte text keeps 191.
    std::memcpy(bytes, text.data(), text.size() < kCapacity ? text.size() : kCapacity - 1);
    version_.fetch_add(1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    for (size_t word = 0; word < kWords; ++word) {
        uint64_t value = 0;
        std::memcpy(&value, bytes + word * sizeof value, sizeof value);
        words_[word].store(value, std::memory_order_relaxed);
    }
    version_.fetch_add(1, std::memory_order_release);
}

bool PublishedText::Load(char* text) const {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const uint32_t before = version_.load(std::memory_order_acquire);
        if ((before & 1) != 0) {
            continue;
        }
        for (size_t word = 0; word < kWords; ++word) {
            const uint64_t value = words_[word].load(std::memory_order_relaxed);
            std::memcpy(text + word * sizeof value, &value, sizeof value);
        }
        std::atomic_thread_fence(std::memory_order_acquire);
        if (version_.load(std::memory_order_relaxed) == before) {
            text[kCapacity - 1] = '\0';
            return true;
        }
    }
    text[0] = '\0';
    return false;
}

}  // namespace script
