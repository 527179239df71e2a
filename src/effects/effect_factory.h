#pragma once

#include <map>
#include <string>

#include "core/singleton.h"

class TiXmlElement;

namespace effects {

class Effect;

// Builds effect nodes from XML elements by their tag.
class EffectFactory : public core::Singleton<EffectFactory> {
public:
    // A new node from the element, owned by the caller, or null.
    using Creator = Effect* (*)(const TiXmlElement* element);

    // The last registration of a tag wins.
    void Register(const std::string& tag, Creator creator);
    // Null, silently, for a tag without a creator.
    Effect* Create(const TiXmlElement* element) const;
    // As Create, with the creator of the given tag instead of the element's own.
    Effect* CreateAs(const TiXmlElement* element, const std::string& tag) const;

private:
    friend class core::Singleton<EffectFactory>;
    EffectFactory() = default;
    ~EffectFactory() = default;

    std::map<std::string, Creator> creators_;
};

// Registers every effect kind under its tags; run once at start-up, before
// any effect is read.
void RegisterEffects();

}  // namespace effects
