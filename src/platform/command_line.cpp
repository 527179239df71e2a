/*
 * Splits a raw command line on blanks, rejoins pieces from one that opens a double quote to one
 * that closes it, and sorts each word into an option key, that key's value or a positional part.
 * The argv constructor joins the arguments with blanks first, so an argument holding blanks is
 * split again. ProcessCommandLine hands out one default-constructed instance.
 */
#include "platform/command_line.h"

#include "core/log.h"
#include "core/tokenizer.h"

namespace platform {

namespace {

bool BeginsWithQuote(const std::string& piece) {
    return !piece.empty() && piece.front() == '"';
}

bool EndsWithQuote(const std::string& piece) {
    return !piece.empty() && piece.back() == '"';
}

}  // namespace

CommandLine::CommandLine(const std::string& raw) : raw_(raw) {
    core::Log::Instance()->Printf("raw command line: %s", raw_.c_str());
    Parse(true);
}

CommandLine::CommandLine(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        raw_ += argv[i];
        raw_ += ' ';
    }
    Parse(false);
}

void CommandLine::Parse(bool log_words) {
    std::string key;
    bool value_pending = false;
    bool in_group = false;
    std::string group;
    const core::Tokenizer pieces(raw_, " ");
    for (auto it = pieces.Begin(); it != pieces.End(); it.Next()) {
        const std::string piece = it.Get();
        if (piece.empty()) {
            continue;
        }
        std::string word;
        if (in_group) {
            group += ' ';
            group += piece;
            if (!EndsWithQuote(piece)) {
                continue;
            }
            // The grouped word keeps its quote marks: the pieces "a and b" become one word "a b"
            // with both quotes.
            word = group;
        } else if (piece.size() > 1 && BeginsWithQuote(piece) && !EndsWithQuote(piece)) {
            // A lone quote both begins and ends, so it is a word of its own.
            group = piece;
            in_group = true;
            continue;
        } else {
            word = piece;
        }
        if (log_words) {
            core::Log::Instance()->Printf("cl part: %s", word.c_str());
        }
        // Any word of two or more characters starting with "-" is a key, so "-w 800 x" sets -w to
        // 800 and adds part x, while a value such as -5 becomes a key of its own.
        if (word.size() > 1 && word.front() == '-') {
            key = word;
            // Naming a key clears any earlier value, so a repeated option ends with its last
            // value, or with an empty one when no value follows.
            options_[key].clear();
            value_pending = true;
        } else if (value_pending) {
            options_[key] = word;
            value_pending = false;
        } else {
            parts_.push_back(word);
        }
        in_group = false;
    }
}

std::string CommandLine::GetPart(unsigned index) const {
    return index < parts_.size() ? parts_[index] : std::string();
}

bool CommandLine::HasOption(const std::string& key) const {
    return options_.count(key) != 0;
}

std::string CommandLine::GetOption(const std::string& key) const {
    const auto found = options_.find(key);
    return found != options_.end() ? found->second : std::string();
}

std::vector<std::string> CommandLine::GetOptionNames() const {
    std::vector<std::string> names;
    for (const auto& option : options_) {
        names.push_back(option.first);
    }
    return names;
}

CommandLine& ProcessCommandLine() {
    static CommandLine command_line;
    return command_line;
}

}  // namespace platform
