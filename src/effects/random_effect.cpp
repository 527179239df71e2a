#include "effects/random_effect.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "effects/effect_factory.h"
#include "math/random.h"

namespace effects {

RandomEffect::RandomEffect(const TiXmlElement* element) : EffectKind(element) {
    if (const TiXmlElement* templates = element->FirstChildElement("running_effects")) {
        for (const TiXmlElement* templ = templates->FirstChildElement(); templ != nullptr;
             templ = templ->NextSiblingElement()) {
            // An unknown tag keeps its place as an empty entry: the draw
            // counts it, and a copy that lands on it is left out.
            running_effects_.emplace_back(EffectFactory::Instance()->Create(templ));
        }
    }
    schedule_.Read(element);
    if (const char* text = element->Attribute("no_move")) {
        no_move_ = core::ParseBool(text);
    }
}

RandomEffect::RandomEffect(const RandomEffect& source)
    : EffectKind(source), no_move_(source.no_move_), running_effects_(source.running_effects_) {}

void RandomEffect::OnStart() {
    schedule_.Restart();
    SpawnCycle();
}

Effect* RandomEffect::NextCopy() {
    // Every copy takes its draw, even from an empty list, whose bounds
    // (0, -1) give -1 or 0: neither is an entry.
    const int last = static_cast<int>(running_effects_.size()) - 1;
    const int pick = math::Random::Instance()->Int(0, last);
    if (pick < 0 || pick > last || !running_effects_[static_cast<size_t>(pick)]) {
        return nullptr;
    }
    Effect* copy = running_effects_[static_cast<size_t>(pick)]->Clone();
    if (!no_move_) {
        copy->SetPosition(math::Vector2(x_, y_));
    }
    return copy;
}

}  // namespace effects
