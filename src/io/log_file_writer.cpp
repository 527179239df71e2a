// The log's file sink lives here rather than in core because it writes
// through io::File, and io builds on core.
#include <cstring>
#include <string>

#include "core/log.h"
#include "io/file.h"

namespace core {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr size_t kLineEndLength = sizeof kLineEnd - 1;

}  // namespace

// Emptied, then written at its end and without a buffer: a line written by
// another descriptor (the one the game's last words go through when it must
// end at once, from another thread) is never written over, and never lands
// inside a line of the log's, however long that is.
Log::FileWriter::FileWriter(const std::string& path, uint64_t size_limit)
    : file_(std::make_unique<io::File>(
          path, io::File::kWrite | io::File::kAppend | io::File::kUnbuffered)),
      path_(path),
      size_limit_(size_limit) {}

Log::FileWriter::~FileWriter() = default;

void Log::FileWriter::WriteString(const std::string& text) {
    WriteLine(text.data(), text.size());
}

void Log::FileWriter::Write(const char* text) {
    WriteLine(text, std::strlen(text));
}

void Log::FileWriter::WriteLine(const char* text, size_t length) {
    if (!file_->IsOpen() || full_) {
        return;
    }
    if (written_ + length + kLineEndLength > size_limit_) {
        full_ = true;
        const std::string notice = "Log: " + path_ + " reached " + std::to_string(size_limit_) +
                                   " bytes; the rest of this run's log is dropped";
        Append(notice.data(), notice.size());
        return;
    }
    Append(text, length);
}

// One write of the line and its end together, which the unbuffered file
// hands to the system whole.
void Log::FileWriter::Append(const char* text, size_t length) {
    std::string line(text, length);
    line.append(kLineEnd, kLineEndLength);
    file_->Write(line.data(), static_cast<uint32_t>(line.size()));
    written_ += line.size();
}

}  // namespace core
