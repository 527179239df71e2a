#pragma once

#include <cstdint>

namespace core {

// Marks a stretch in which the game waits for files: opening and reading
// them, decoding pictures, fonts and sounds, writing and syncing the
// player's files. How long that takes is the disk's doing (one spinning up,
// a network home folder, a machine with more work than cores), so the
// script time limit leaves it out. Marks nest, and only the outermost one
// counts. Only the marks of one thread count, the one scripts run on; a mark
// anywhere else costs a comparison and counts nothing.
class FileWork {
public:
    FileWork();
    ~FileWork();
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

    // From now on the marks of the calling thread count, and only those.
    static void CountOnThisThread();

    // A reading any thread may take at any moment, without a lock.
    struct Reading {
        // The steady clock.
        int64_t now_ns = 0;
        // The counted thread's file work so far, a mark still running included.
        int64_t done_ns = 0;
        // The counted thread is inside a mark.
        bool running = false;

        // A steady clock that stands still while file work runs. Read while
        // a mark ends, it may stand still a moment too long, never run ahead.
        int64_t WorkingNs() const { return now_ns - done_ns; }
    };
    static Reading Read();

private:
    bool counted_;
};

}  // namespace core
