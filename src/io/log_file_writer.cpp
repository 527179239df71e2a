// The log's file sink lives here rather than in core because it writes
// through io::File, and io builds on core.
#include <cstring>

#include "core/log.h"
#include "io/file.h"

namespace core {

Log::FileWriter::FileWriter(const std::string& path)
    : file_(std::make_unique<io::File>(path, io::File::kWrite)) {}

Log::FileWriter::~FileWriter() = default;

void Log::FileWriter::WriteString(const std::string& text) {
    WriteLine(text.data(), text.size());
}

void Log::FileWriter::Write(const char* text) {
    WriteLine(text, std::strlen(text));
}

void Log::FileWriter::WriteLine(const char* text, size_t length) {
    if (!file_->IsOpen()) {
        return;
    }
    file_->Write(text, static_cast<uint32_t>(length));
    file_->Write("\r\n", 2);
}

}  // namespace core
