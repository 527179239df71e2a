#pragma once

#include <map>
#include <string>
#include <vector>

namespace render {
struct TextMesh;
}

namespace guitest {

// Names for prepared texts, so a recorded drawing can say which it drew.
class MeshNames {
public:
    // An empty handle is not named.
    void Name(const render::TextMesh* mesh, const std::string& name);
    // The recorded calls in short, in order: "at X Y" for a translation of
    // the world, "bar L T R B" for a filled rectangle, "text NAME" for a
    // prepared text drawn ("text ?" for one without a name); other calls
    // are left out.
    std::vector<std::string> Summary(const std::vector<std::string>& calls) const;

private:
    std::map<std::string, std::string> names_;
};

}  // namespace guitest
