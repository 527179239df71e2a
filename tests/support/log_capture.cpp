/*
 * Captures the text sent to the global log for tests to inspect. Constructing a LogCapture
 * installs a writer that appends every string it gets to the capture's own vector, and destroying
 * it removes that writer. The query methods then scan those stored lines in the order they were
 * written.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <memory>

#include "core/log.h"

namespace testsupport {

namespace {

// Appends each string it is handed, whichever of the two overloads the log calls, to a vector it
// does not own.
class CollectingWriter : public core::Log::Writer {
public:
    explicit CollectingWriter(std::vector<std::string>& lines) : lines_(lines) {}
    void WriteString(const std::string& text) override { lines_.push_back(text); }
    void Write(const char* text) override { lines_.emplace_back(text); }

private:
    // This refers to the owning LogCapture's vector, so the writer must be uninstalled before that
    // vector is destroyed.
    std::vector<std::string>& lines_;
};

}  // namespace

LogCapture::LogCapture() {
    core::Log::Instance()->SetWriter(std::make_unique<CollectingWriter>(lines_));
}

LogCapture::~LogCapture() {
    // The destructor body runs before lines_ is destroyed, so the log stops writing into the
    // vector while it still exists.
    core::Log::Instance()->SetWriter(nullptr);
}

bool LogCapture::Has(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool LogCapture::HasLineStarting(const std::string& start) const {
    // rfind with start position 0 can only match at the front, so this is a prefix test. An empty
    // start matches as soon as any line exists.
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

bool LogCapture::HasLineWith(const std::string& part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
        // An empty part is found at position 0 of every line, so it matches whenever anything was
        // logged.
        return line.find(part) != std::string::npos;
    });
}

}  // namespace testsupport
