#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Collects every log line while it exists, in place of any installed writer;
// the log is silent again afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // Some line is exactly this, begins with it, or holds it.
    bool Has(const std::string& line) const;
    bool HasLineStarting(const std::string& start) const;
    bool HasLineWith(const std::string& part) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace testsupport
