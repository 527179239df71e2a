/*
 * Keeps a map from tag to creator function. Create looks up the element's own tag and CreateAs
 * looks up any given tag; both return null when nothing is registered for it.
 */
#include "effects/effect_factory.h"

#include <tinyxml.h>

namespace effects {

void EffectFactory::Register(const std::string& tag, Creator creator) {
    creators_[tag] = creator;
}

Effect* EffectFactory::Create(const TiXmlElement* element) const {
    return CreateAs(element, element->ValueStr());
}

Effect* EffectFactory::CreateAs(const TiXmlElement* element, const std::string& tag) const {
    auto found = creators_.find(tag);
    if (found == creators_.end()) {
        return nullptr;
    }
    return found->second(element);
}

}  // namespace effects
