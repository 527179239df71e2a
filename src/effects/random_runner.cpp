#include "effects/random_runner.h"

#include <tinyxml.h>

#include "math/random.h"

namespace effects {

RandomRunner::RandomRunner(const TiXmlElement* element) : EffectKind(element) {
    if (const TiXmlElement* points = element->FirstChildElement("points")) {
        for (const TiXmlElement* point = points->FirstChildElement(); point != nullptr;
             point = point->NextSiblingElement()) {
            points_.emplace_back(point);
        }
    }
    if (const TiXmlElement* templ = element->FirstChildElement("running_effect")) {
        running_effect_ = Effect::FromElement(templ);
    }
    schedule_.Read(element);
}

RandomRunner::RandomRunner(const RandomRunner& source)
    : EffectKind(),
      schedule_(source.schedule_),
      next_point_(source.next_point_),
      points_(source.points_),
      running_effect_(source.running_effect_) {
    CopyPosition(source);
    active_ = source.active_;
}

void RandomRunner::UpdateAt(uint32_t now) {
    if (active_ && schedule_.IsDue()) {
        SpawnCycle();
    }
    UpdateChildren(now);
}

bool RandomRunner::IsAlive() const {
    return schedule_.loop || active_ || !children_.empty();
}

void RandomRunner::OnStart() {
    next_point_ = points_.empty() ? 0
                                  : static_cast<uint32_t>(math::Random::Instance()->Int(
                                        0, static_cast<int>(points_.size()) - 1));
    schedule_.Restart();
}

void RandomRunner::SpawnCycle() {
    // Without a template or a point there is nothing to place: the cycle
    // still counts, so the runner ends as its schedule says.
    if (running_effect_ && !points_.empty()) {
        for (uint32_t i = 0; i < schedule_.count; ++i) {
            Effect* copy = running_effect_->Clone();
            const math::Vector2& point = points_[next_point_];
            copy->SetPosition(math::Vector2(x_ + point.x, y_ + point.y));
            next_point_ = (next_point_ + 1) % static_cast<uint32_t>(points_.size());
            // Sounds in the template play whatever the starting list skips.
            copy->Start(false);
            AddChild(copy);
        }
    }
    if (!schedule_.FinishCycle()) {
        active_ = false;
    }
}

}  // namespace effects
