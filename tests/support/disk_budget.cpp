/*
 * Replaces the write call of atomic saves with one that spends a byte budget, and restores the
 * default call when destroyed. The lambda captures this, so the budget must outlive any save made
 * under it.
 */
#include "support/disk_budget.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "io/atomic_file.h"

namespace testsupport {

DiskBudget::DiskBudget(size_t bytes) : left_(bytes) {
    io::AtomicFile::SetWriteCall([this](int descriptor, const void* data, size_t count) {
        // Once the budget is spent, every write fails as a full disk does.
        if (left_ == 0) {
            errno = ENOSPC;
            return ssize_t{-1};
        }
        // A write is cut to what is left: with 10 bytes left and 25 asked, at most 10 are written
        // and the caller sees a short write.
        ssize_t written = ::write(descriptor, data, std::min(count, left_));
        if (written > 0) {
            left_ -= static_cast<size_t>(written);
        }
        return written;
    });
}

DiskBudget::~DiskBudget() {
    io::AtomicFile::SetWriteCall(nullptr);
}

}  // namespace testsupport
