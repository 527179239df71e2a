#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// Makes the file `size` bytes long, creating it when missing: what it holds
// stays, and the rest is a hole that reads as zeros and takes almost no room.
// False where the file system cannot leave the hole out.
bool MakeSparse(const std::string& path, off_t size);

}  // namespace testsupport
