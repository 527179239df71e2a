#include "config/config.h"

#include <algorithm>
#include <cstring>

#include "config/config_text.h"
#include "core/log.h"
#include "game/users.h"
#include "io/atomic_file.h"
#include "io/file.h"
#include "io/loader.h"

namespace core {

namespace {

std::string& ConfigPath() {
    static std::string path = "config.cfg";
    return path;
}

bool BreaksLines(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Keys the reader would lose or change: it trims blanks from a key's ends,
// skips an empty key and a line starting with "#", and splits at the first "=".
bool FileCanHoldKey(const std::string& key) {
    return !key.empty() && key[0] != '#' && !IsBlank(key.front()) && !IsBlank(key.back()) &&
           key.find('=') == std::string::npos && !BreaksLines(key);
}

// The reader trims blanks from a value's ends and then drops one leading and
// one trailing double quote, so a value with blanks at an end or a leading
// quote is written inside quotes to read back as it was.
std::string FileText(const std::string& value) {
    const bool quoted =
        !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"');
    return quoted ? "\"" + value + "\"" : value;
}

}  // namespace

Config::Config() {
    Load();
}

Config::~Config() {
    SaveFile();
}

void Config::SetPath(const std::string& path) {
    ConfigPath() = path;
    io::AtomicFile::RemoveStaleTemporaries(path);
}

void Config::Load() {
    Parse(ptr<io::IStream>(new io::File(ConfigPath(), io::File::kRead)), false);
}

void Config::LoadDefaults(const std::string& name) {
    Parse(io::Loader::Instance()->Load(name), true);
}

void Config::Parse(const ptr<io::IStream>& stream, bool defaults) {
    if (!stream || !stream->IsOpen()) {
        return;
    }
    stream->Seek(0);
    std::string text(static_cast<size_t>(std::max(stream->GetSize(), 0)), '\0');
    text.resize(static_cast<size_t>(stream->Read(text.data(), static_cast<uint32_t>(text.size()))));
    text.resize(std::strlen(text.c_str()));
    for (const auto& [key, value] : ParseConfigText(text)) {
        if (defaults) {
            defaults_[key] = Value(value);
        }
        values_[key] = Value(value);
    }
}

void Config::Save(const ptr<io::IStream>& stream) const {
    if (!stream || !stream->IsOpen()) {
        return;
    }
    for (const auto& [key, value] : values_) {
        std::string text = value.ToString();
        auto default_value = defaults_.find(key);
        if (default_value != defaults_.end() && default_value->second.ToString() == text) {
            continue;
        }
        std::string line = key + " = " + FileText(text) + "\r\n";
        stream->Write(line.data(), static_cast<uint32_t>(line.size()));
    }
}

Value Config::Get(const std::string& key) const {
    ptr<game::User> user = game::Users::Instance()->GetSelected();
    if (user) {
        Value option = user->GetOptions().Get(key);
        if (option.type != Value::UNSET) {
            return option;
        }
    }
    auto found = values_.find(key);
    return found == values_.end() ? Value() : found->second;
}

bool Config::Set(const std::string& key, const Value& value) {
    if (!FileCanHoldKey(key) || BreaksLines(value.ToString())) {
        // The text itself stays out of the log, where it could break lines too.
        Log::Instance()->Printf(
            "Config::Set refused a setting the file cannot hold: a line break or a zero byte, "
            "or a key that is empty, starts with '#', has blanks at an end or holds '='");
        return false;
    }
    values_[key] = value;
    bool saved = SaveFile();
    ptr<game::User> user = game::Users::Instance()->GetSelected();
    if (user) {
        user->GetOptions().Set(key, value);
        saved = game::Users::Instance()->MarkChanged() && saved;
    }
    return saved;
}

bool Config::SaveFile() const {
    ptr<io::AtomicFile> file(new io::AtomicFile(ConfigPath()));
    Save(file);
    return file->Commit();
}

}  // namespace core
