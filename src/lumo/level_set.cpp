/*
 * Loads a level set from a cached XML document. The old lists are cleared only after the document
 * has parsed and has a levelset root. ReadChildren then walks the tree: each episode is stored
 * under its own id and its children are read in turn. Levels are numbered by their position in one
 * flat list, whichever episode holds them. A level without a uid gets one from HandOutUid, which
 * counts on from the file's last_uid.
 */
#include "lumo/level_set.h"

#include <tinyxml.h>

#include <limits>

#include "core/log.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "lumo/level_numbers.h"

namespace lumo {

void LevelSet::Load(const std::string& name) {
    core::Log::Instance()->Printf("LevelSet::Load %s", name.c_str());
    // A set that cannot be read leaves the one in force playable.
    core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (!document || io::LogXmlParseError("Error loading levelset: ", *document)) {
        return;
    }
    const TiXmlElement* root = document->FirstChildElement("levelset");
    if (root == nullptr) {
        return;
    }
    if (const char* text = root->Attribute("name")) {
        name_ = text;
    }
    // Read before the children so that the uids handed out continue after it. If the attribute is
    // absent, the count from the previous set carries over.
    ReadInt32Attribute(*root, "last_uid", last_uid_);
    episodes_.clear();
    levels_.clear();
    ReadChildren(*root);
}

core::ptr<Level> LevelSet::GetLevel(uint32_t index) const {
    return index < levels_.size() ? levels_[index] : core::ptr<Level>();
}

core::ptr<Level> LevelSet::GetNextLevel(uint32_t index) const {
    // Compared without adding, so the last possible index does not wrap to 0.
    return index < levels_.size() && levels_.size() - index > 1 ? levels_[index + 1]
                                                                : core::ptr<Level>();
}

void LevelSet::ReadChildren(const TiXmlElement& parent) {
    for (const TiXmlElement* child = parent.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (child->ValueStr() == "episode") {
            core::ptr<Episode> episode(new Episode(*child));
            // emplace keeps the first episode with a given id. A later one with the same id is not
            // stored, but its levels are still read.
            episodes_.emplace(episode->id, episode);
            ReadChildren(*child);
        } else if (child->ValueStr() == "level") {
            core::ptr<Level> level(new Level(*child, this));
            levels_.push_back(level);
            // Replaces any id the constructor read from the element.
            level->id = static_cast<int32_t>(levels_.size() - 1);
        }
    }
}

uint32_t LevelSet::HandOutUid() {
    // last_uid_ is signed, so its maximum ends the count. The 0 returned then is the same value a
    // level has when it was given no uid.
    if (last_uid_ == std::numeric_limits<int32_t>::max()) {
        core::Log::Instance()->Printf("LevelSet: no uid left after %d", last_uid_);
        return 0;
    }
    ++last_uid_;
    return static_cast<uint32_t>(last_uid_);
}

}  // namespace lumo
