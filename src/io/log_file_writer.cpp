// The log's file sink lives here rather than in core because it writes
// through io::File, and io builds on core.
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/log.h"
#include "io/file.h"

namespace core {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr size_t kLineEndLength = sizeof kLineEnd - 1;

// Emptied, then written at its end and without a buffer: a line written by
// another descriptor (the one the game's last words go through when it must
// end at once, from another thread) is never written over, and never lands
// inside a line of the log's, however long that is.
std::unique_ptr<io::File> OpenEmpty(const std::string& path) {
    return std::make_unique<io::File>(
        path, io::File::kWrite | io::File::kAppend | io::File::kUnbuffered);
}

}  // namespace

std::string Log::FileWriter::OldPath(const std::string& path) {
    const std::filesystem::path file(path);
    return (file.parent_path() / (file.stem().string() + ".old" + file.extension().string()))
        .string();
}

Log::FileWriter::FileWriter(const std::string& path, uint64_t size_limit, TurnListener on_turn)
    : path_(path),
      old_path_(OldPath(path)),
      size_limit_(size_limit),
      on_turn_(on_turn),
      turn_line_("Log: " + path + " reached " + std::to_string(size_limit) +
                 " bytes; this run's earlier lines are in " + old_path_) {
    std::error_code ignored;
    std::filesystem::remove(old_path_, ignored);
    file_ = OpenEmpty(path_);
}

Log::FileWriter::~FileWriter() = default;

void Log::FileWriter::WriteString(const std::string& text) {
    WriteLine(text.data(), text.size());
}

void Log::FileWriter::Write(const char* text) {
    WriteLine(text, std::strlen(text));
}

void Log::FileWriter::WriteLine(const char* text, size_t length) {
    // Measured against a new file, which begins with the turn's line.
    if (turn_line_.size() + kLineEndLength + length + kLineEndLength > size_limit_) {
        const std::string notice = "Log: a line of " + std::to_string(length) +
                                   " bytes was left out: longer than " + path_ + " takes";
        Place(notice.data(), notice.size());
        return;
    }
    Place(text, length);
}

void Log::FileWriter::Place(const char* text, size_t length) {
    if (!file_->IsOpen() || stopped_) {
        return;
    }
    if (written_ + length + kLineEndLength > size_limit_ && !Turn()) {
        return;
    }
    Append(text, length);
}

bool Log::FileWriter::Turn() {
    std::error_code error;
    std::filesystem::rename(path_, old_path_, error);
    if (error) {
        stopped_ = true;
        const std::string notice = "Log: " + path_ + " reached " + std::to_string(size_limit_) +
                                   " bytes and could not be renamed to " + old_path_ + " (" +
                                   error.message() + "); the rest of this run's log is dropped";
        Append(notice.data(), notice.size());
        return false;
    }
    file_ = OpenEmpty(path_);
    written_ = 0;
    if (on_turn_ != nullptr) {
        on_turn_(path_);
    }
    Append(turn_line_.data(), turn_line_.size());
    return file_->IsOpen();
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
