#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The progress lines the file loaders write on every load ("LOAD: ...",
// "Loading texture ..."): they say nothing about the data.
bool IsLoaderProgressLine(const std::string& line);
// The lines that are not such progress lines, in order.
std::vector<std::string> WithoutLoaderProgress(const std::vector<std::string>& lines);

// The files named by "LOAD: " lines among `lines` that do not exist, relative
// to the working folder.
std::vector<std::string> MissingLoads(const std::vector<std::string>& lines);

}  // namespace testsupport
