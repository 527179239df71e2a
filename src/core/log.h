#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/mutex.h"
#include "core/singleton.h"

namespace io {
class File;
}

namespace core {

// The process log. A line is exactly the message; the installed writer decides
// where it goes and how it ends. Until a writer is installed, lines are dropped.
class Log : public Singleton<Log> {
public:
    // Where finished lines go.
    class Writer {
    public:
        virtual ~Writer() = default;
        // The whole text, zero bytes included.
        virtual void WriteString(const std::string& text) = 0;
        // The text up to its first zero byte.
        virtual void Write(const char* text) = 0;
    };

    // Appends each line and CR LF to a file that is emptied when the writer is made.
    // A file that cannot be opened swallows every line. Once the file would
    // grow past size_limit bytes, one line says so and later lines are dropped,
    // so a script that logs in a loop cannot fill the disk.
    class FileWriter : public Writer {
    public:
        static constexpr uint64_t kDefaultSizeLimit = 64ull << 20;
        explicit FileWriter(const std::string& path, uint64_t size_limit = kDefaultSizeLimit);
        ~FileWriter() override;
        void WriteString(const std::string& text) override;
        void Write(const char* text) override;

    private:
        void WriteLine(const char* text, size_t length);
        void Append(const char* text, size_t length);

        std::unique_ptr<io::File> file_;
        std::string path_;
        uint64_t size_limit_;
        uint64_t written_ = 0;
        bool full_ = false;
    };

    // Writes each line to standard output and flushes it.
    class ConsoleWriter : public Writer {
    public:
        void WriteString(const std::string& text) override;
        // A null text gives an empty line.
        void Write(const char* text) override;
    };

    ~Log();

    // Formats with printf conventions. The message is written whole however long
    // it is, and ends at its first zero byte.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(const std::string& text);

    // Replaces (and deletes) the installed writer; nullptr silences the log.
    void SetWriter(std::unique_ptr<Writer> writer);

private:
    friend class Singleton<Log>;
    Log() = default;

    Mutex mutex_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace core
