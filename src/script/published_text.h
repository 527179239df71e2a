#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace script {

// A short text that one thread replaces and another reads without a lock and
// without allocating: the reader gets a text that was stored whole, never a
// mix of two. Longer texts are cut to kCapacity - 1 bytes.
class PublishedText {
public:
    static constexpr size_t kCapacity = 192;

    // The writing thread only.
    void Store(const std::string& text);
    // Any thread; fills `text` (kCapacity bytes) with a zero-terminated copy.
    // False when the writer kept replacing it while it was read.
    bool Load(char* text) const;

private:
    static constexpr size_t kWords = kCapacity / sizeof(uint64_t);
    // Odd while a store is under way.
    std::atomic<uint32_t> version_{0};
    std::atomic<uint64_t> words_[kWords] = {};
};

}  // namespace script
