#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "io/file.h"

namespace core {

Log::~Log() {
    // The writer goes first, under the lock, so no other thread is half-way
    // through a line when its sink disappears.
    SetWriter(nullptr);
}

void Log::Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A format the C library cannot render (an encoding error) gives an empty line.
    std::vector<char> message(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    if (length > 0) {
        std::vsnprintf(message.data(), message.size(), format, arguments);
    }
    va_end(arguments);

    mutex_.Lock();
    if (writer_) {
        writer_->Write(message.data());
    }
    mutex_.Unlock();
}

void Log::Write(const std::string& text) {
    mutex_.Lock();
    if (writer_) {
        writer_->WriteString(text);
    }
    mutex_.Unlock();
}

void Log::SetWriter(std::unique_ptr<Writer> writer) {
    mutex_.Lock();
    writer_ = std::move(writer);
    mutex_.Unlock();
}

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

void Log::ConsoleWriter::WriteString(const std::string& text) {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout << std::endl;
}

void Log::ConsoleWriter::Write(const char* text) {
    if (text != nullptr) {
        std::cout << text;
    }
    std::cout << std::endl;
}

}  // namespace core
