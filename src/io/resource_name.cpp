/*
 * Rejects resource names that begin with a slash or contain a part that is exactly "..".
 */
#include "io/resource_name.h"

namespace io {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

bool IsSafeResourceName(const std::string& name) {
    if (!name.empty() && IsSeparator(name.front())) {
        return false;
    }
    size_t part_start = 0;
    // Letting i reach size() treats the end as a separator, so a final part as in "a/.." is
    // checked too; "..a" passes.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !IsSeparator(name[i])) {
            continue;
        }
        if (name.compare(part_start, i - part_start, "..") == 0) {
            return false;
        }
        part_start = i + 1;
    }
    return true;
}

}  // namespace io
