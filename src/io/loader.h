#pragma once

#include <string>
#include <vector>

#include "core/ptr.h"
#include "core/singleton.h"
#include "io/stream.h"

namespace io {

// Opens every data file of the game by its relative name, asking an ordered
// list of sources; the first source that has the name wins.
class Loader : public core::Singleton<Loader> {
public:
    // Somewhere named streams come from.
    class Source {
    public:
        virtual ~Source() = default;
        // An empty handle when this source does not have the path.
        virtual core::ptr<IStream> Open(const std::string& path) = 0;
    };

    void AddSource(const core::ptr<Source>& source);
    void ClearSources();

    // A readable stream at position 0, or an empty handle when no source has
    // the path. Absolute names and names that climb out with ".." are refused.
    core::ptr<IStream> Load(const std::string& path);

private:
    friend class core::Singleton<Loader>;
    // Starts with the working folder as its one source.
    Loader();

    std::vector<core::ptr<Source>> sources_;
};

}  // namespace io
