/*
 * Lengthens or creates a file with ftruncate, then asks fstat how much disk the file really takes,
 * to judge whether the new length was left as a hole.
 */
#include "support/sparse_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

bool MakeSparse(const std::string& path, off_t size) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    struct stat status {};
    // Each step runs only if the one before succeeded. st_blocks counts 512-byte units, so a file
    // of size 1048576 counts as sparse only below 524288 allocated bytes. The descriptor is closed
    // whichever step failed.
    const bool sparse = descriptor >= 0 && ftruncate(descriptor, size) == 0 &&
                        fstat(descriptor, &status) == 0 && status.st_blocks * 512 < size / 2;
    if (descriptor >= 0) {
        close(descriptor);
    }
    return sparse;
}

}  // namespace testsupport
