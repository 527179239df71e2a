#pragma once

#include <map>
#include <string>

#include "core/ptr.h"
#include "core/singleton.h"
#include "core/value.h"
#include "io/stream.h"

namespace core {

// The game's settings: defaults read through the resource loader, overridden
// by the per-user "config.cfg" that the game writes back. The selected
// player's option of the same name wins over both, so every profile can carry
// its own settings. The file is written again when the object is destroyed.
class Config : public Singleton<Config> {
public:
    ~Config();

    // The file that Load reads and every save writes; "config.cfg" in the
    // working folder until replaced. Temporary files that killed saves of it
    // left behind are removed.
    static void SetPath(const std::string& path);

    // A missing file changes nothing.
    void Load();
    // Reads the name through the resource loader as the defaults.
    void LoadDefaults(const std::string& name);
    // Stores every setting of the stream's text (up to its first zero byte);
    // defaults are also remembered as such.
    void Parse(const ptr<io::IStream>& stream, bool defaults);
    // One "key = value" line per setting that differs from its default, in
    // byte order of the keys, each ending in CR LF. A value with blanks at an
    // end or a leading double quote is written in double quotes, which the
    // reader takes off again.
    void Save(const ptr<io::IStream>& stream) const;

    // UNSET when neither the selected user nor the settings have the key.
    Value Get(const std::string& key) const;
    // Stores the setting, writes the file and, when a user is selected, gives
    // the user the option too and writes the profiles. A key or value that
    // would break the file's lines (CR, LF or a zero byte, or "=" in the key)
    // is refused with a log line, so a script cannot slip in other settings;
    // so is a key the file cannot give back (empty, starting with "#", or
    // with blanks at an end). False when refused or when a file could not be
    // written.
    bool Set(const std::string& key, const Value& value);

private:
    friend class Singleton<Config>;
    // Reads the file at the path of that moment.
    Config();

    bool SaveFile() const;

    std::map<std::string, Value> values_;
    std::map<std::string, Value> defaults_;
};

}  // namespace core
