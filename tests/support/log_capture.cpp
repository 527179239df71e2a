#include "support/log_capture.h"

#include <memory>

#include "core/log.h"

namespace testsupport {

namespace {

class CollectingWriter : public core::Log::Writer {
public:
    explicit CollectingWriter(std::vector<std::string>& lines) : lines_(lines) {}
    void WriteString(const std::string& text) override { lines_.push_back(text); }
    void Write(const char* text) override { lines_.emplace_back(text); }

private:
    std::vector<std::string>& lines_;
};

}  // namespace

LogCapture::LogCapture() {
    core::Log::Instance()->SetWriter(std::make_unique<CollectingWriter>(lines_));
}

LogCapture::~LogCapture() {
    core::Log::Instance()->SetWriter(nullptr);
}

}  // namespace testsupport
