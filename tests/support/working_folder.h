#pragma once

#include <string>

namespace testsupport {

// Makes a folder the process's working folder for as long as the object
// lives, for code that opens files by relative name.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::string previous_;
};

}  // namespace testsupport
