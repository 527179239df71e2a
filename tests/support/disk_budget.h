#pragma once

#include <cstddef>

namespace testsupport {

// Lets every atomic save write only so many bytes in total, as a disk that
// fills up (or a process killed) mid-write; the write after that fails with
// ENOSPC. The real writes come back when the object goes away.
class DiskBudget {
public:
    explicit DiskBudget(size_t bytes);
    ~DiskBudget();
    DiskBudget(const DiskBudget&) = delete;
    DiskBudget& operator=(const DiskBudget&) = delete;

private:
    size_t left_;
};

}  // namespace testsupport
