#pragma once

#include <string>

#include "core/options.h"
#include "core/ptr.h"
#include "io/stream.h"

namespace game {

// A player profile: a name and the player's own options, where the game keeps
// per-player settings and progress.
class User {
public:
    explicit User(const std::string& name);

    const std::string& GetName() const { return name_; }
    core::Options& GetOptions() { return options_; }
    const core::Options& GetOptions() const { return options_; }

    // One record: the name, then the option block. A record whose counts or
    // lengths run past the end of the stream is damaged: nothing is read from
    // it and false is returned.
    bool Read(const core::ptr<io::IStream>& stream);
    void Write(const core::ptr<io::IStream>& stream) const;

private:
    core::Options options_;
    std::string name_;
};

}  // namespace game
