#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// The program's command line split into options and positional words. Words
// are separated by blanks and double quotes group words; a word that begins
// with "-" names an option whose value is the next plain word.
class CommandLine {
public:
    CommandLine() = default;
    // Logs the raw text and every word found.
    explicit CommandLine(const std::string& raw);
    // Each argument followed by one blank; logs nothing.
    CommandLine(int argc, char** argv);

    // A copy of the positional word at the index; "" past the end.
    std::string GetPart(unsigned index) const;
    // The key is written with its leading "-".
    bool HasOption(const std::string& key) const;
    // "" when the key is absent.
    std::string GetOption(const std::string& key) const;
    std::vector<std::string> GetParts() const { return parts_; }
    // In ascending byte order.
    std::vector<std::string> GetOptionNames() const;
    const std::string& GetRaw() const { return raw_; }

private:
    // Fills the options and positional words from the raw text.
    void Parse(bool log_words);

    std::string raw_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> parts_;
};

// The one command line of the process, filled by the entry routine.
CommandLine& ProcessCommandLine();

}  // namespace platform
