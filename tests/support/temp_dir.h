#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path, without a trailing separator.
    const std::string& Path() const { return path_; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const;

    // Writes bytes to a file below the folder, creating subfolders as needed;
    // a link in the file's place is replaced, not written through.
    void Write(const std::string& name, const std::string& bytes) const;
    // The whole content of a file below the folder ("" when missing).
    std::string Read(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace testsupport
