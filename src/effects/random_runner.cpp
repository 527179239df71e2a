/*
 * Builds a spawner whose copies all come from one template. Each copy is placed at the runner's
 * position plus one stored point. The constructor reads the points and the template. OnStart picks
 * a random starting point and restarts the schedule without spawning. Each NextCopy clones the
 * template, offsets it by the current point and moves the index on modulo the point count, so one
 * cycle of `count` copies walks `count` consecutive points.
 */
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
    : EffectKind(source),
      next_point_(source.next_point_),
      points_(source.points_),
      running_effect_(source.running_effect_) {}

void RandomRunner::OnStart() {
    // Without points the bounds are (0, -1) and the start may land on -1;
    // NextCopy never reads a point then.
    next_point_ = static_cast<uint32_t>(
        math::Random::Instance()->Int(0, static_cast<int>(points_.size()) - 1));
    schedule_.Restart();
}

Effect* RandomRunner::NextCopy() {
    if (!running_effect_ || points_.empty()) {
        return nullptr;
    }
    Effect* copy = running_effect_->Clone();
    const math::Vector2& point = points_[next_point_];
    copy->SetPosition(math::Vector2(x_ + point.x, y_ + point.y));
    // With 3 points and a start of 2, a cycle of 4 copies uses points 2, 0, 1, 2.
    next_point_ = (next_point_ + 1) % static_cast<uint32_t>(points_.size());
    return copy;
}

}  // namespace effects
