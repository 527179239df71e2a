#pragma once

#include <string>

namespace testsupport {

// Makes `folder` a working folder the game can start in: every entry of the
// source tree's data/ that `folder`/data does not hold yet is linked there.
// Put the stand-ins (screens, preload lists) in first: an entry already
// present takes the place of the shipped one, so nothing written for a test
// reaches the source tree through a link.
void LinkShippedData(const std::string& source_dir, const std::string& folder);

}  // namespace testsupport
