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

    // Appends each line and CR LF to a file that is emptied when the writer is
    // made; a file left beside it by the last run's turn (below) is removed.
    // A file that cannot be opened swallows every line.
    //
    // A script that logs in a loop must neither fill the disk nor push out the
    // lines that say why it stopped, so the file never grows past size_limit
    // bytes: when a line would take it there, the file is renamed to its old
    // name (OldPath: "log.txt" becomes "log.old.txt", replacing one from an
    // earlier turn) and a new file begins with a line that says where the
    // earlier lines went. A run so keeps two files at most, and every line is
    // whole in one of them. A line too long for a file of its own is left out,
    // with a line that says so. When the rename fails, one line says so and
    // the rest of the run's log is dropped.
    class FileWriter : public Writer {
    public:
        static constexpr uint64_t kDefaultSizeLimit = 64ull << 20;
        // Told the path once a new file has begun there.
        using TurnListener = void (*)(const std::string& path);

        explicit FileWriter(const std::string& path, uint64_t size_limit = kDefaultSizeLimit,
                            TurnListener on_turn = nullptr);
        ~FileWriter() override;
        void WriteString(const std::string& text) override;
        void Write(const char* text) override;

        // Where a file's earlier lines go: ".old" before its extension.
        static std::string OldPath(const std::string& path);

    private:
        void WriteLine(const char* text, size_t length);
        void Place(const char* text, size_t length);
        bool Turn();
        void Append(const char* text, size_t length);

        std::unique_ptr<io::File> file_;
        std::string path_;
        std::string old_path_;
        uint64_t size_limit_;
        TurnListener on_turn_;
        // The first line of a file that follows a turn.
        std::string turn_line_;
        uint64_t written_ = 0;
        bool stopped_ = false;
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
