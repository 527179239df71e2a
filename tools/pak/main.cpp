/*
 * Entry point of the pak tool. It routes the log to stderr, then picks pack, list or extract from
 * the first argument and fills missing archive or folder arguments with defaults. It returns 0
 * when the command succeeds, 1 when it fails and 2 for bad usage.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "core/log.h"
#include "pak/pak_commands.h"

namespace {

// The log carries the tool's errors, so it goes where errors go.
class ErrorWriter : public core::Log::Writer {
public:
    void WriteString(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    // A null text becomes an empty line rather than being passed on.
    void Write(const char* text) override { WriteString(text != nullptr ? text : ""); }
};

int Usage() {
    std::fputs(
        "usage: pak pack FOLDER [ARCHIVE]       pack every file below FOLDER\n"
        "       pak list [ARCHIVE]              list entries and sizes\n"
        "       pak extract [ARCHIVE] [FOLDER]  write the entries below FOLDER\n"
        "ARCHIVE defaults to data.pak, FOLDER to the working folder. Run it from the\n"
        "game's folder: entry names are paths from there, such as data/gui/game.xml.\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A damaged archive or a failed write is reported through the log.
    core::Log::Instance()->SetWriter(std::make_unique<ErrorWriter>());
    if (argc < 2) {
        return Usage();
    }
    const std::string command = argv[1];
    // Returns argv[index] when present and the fallback otherwise, so "pak list" on its own reads
    // data.pak.
    const auto argument = [&](int index, const char* fallback) {
        return std::string(index < argc ? argv[index] : fallback);
    };
    bool done;
    // pack needs a folder and accepts one optional archive. list takes at most an archive, and
    // extract takes at most an archive and a folder.
    if (command == "pack" && argc >= 3 && argc <= 4) {
        done = pak::PackFolder(argv[2], argument(3, "data.pak"));
    } else if (command == "list" && argc <= 3) {
        done = pak::ListArchive(argument(2, "data.pak"));
    } else if (command == "extract" && argc <= 4) {
        done = pak::ExtractArchive(argument(2, "data.pak"), argument(3, "."));
    } else {
        return Usage();
    }
    return done ? 0 : 1;
}
