#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <vector>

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
