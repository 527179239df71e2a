#pragma once

#include <string>

#include "support/temp_dir.h"

namespace testsupport {

// The game's whole log in its working folder: the earlier lines it moved to
// log.old.txt when log.txt reached its size limit, then log.txt. Read newest
// first, so that a turn between the two reads shows lines twice rather than
// losing them.
inline std::string RunLog(const TempDir& work) {
    const std::string current = work.Read("log.txt");
    return work.Read("log.old.txt") + current;
}

}  // namespace testsupport
