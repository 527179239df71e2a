/*
 * Spawns particles into whichever particle system is current, so a system has to set itself
 * current before its emitter children start or update. The constructor reads ranges from the
 * element and its children, turning angles from degrees into radians. OnStart restarts the period
 * timer and may emit at once. UpdateAt emits the one-shot batch after the delay, or a batch on
 * each timer tick, and Emit draws each particle's values from uniform ranges.
 */
#include "effects/particle_emitter.h"

#include <tinyxml.h>

#include <cmath>

#include "core/clock.h"
#include "core/text_convert.h"
#include "effects/current_particle_system.h"
#include "effects/effect_count.h"
#include "effects/float_attribute.h"
#include "effects/particle_system.h"
#include "effects/transform_stack.h"
#include "math/clamp.h"
#include "math/random.h"
#include "math/vector3.h"

namespace effects {

namespace {

// Degrees to radians with pi rounded to a float, as the data was authored against.
constexpr float kRadiansPerDegree = 2.0f * 3.1415927f / 360.0f;
// Particles per emission; the game's effects emit at most a few dozen.
constexpr uint32_t kMaxEmitCount = 10000;

// Sets the float from the attribute when the element has it.
}  // namespace

ParticleEmitter::ParticleEmitter(const TiXmlElement* element) : EffectKind(element), timer_(0) {
    if (const TiXmlElement* position = element->FirstChildElement("position")) {
        position_ = math::Rect(position);
    }
    // The spread defaults to the full circle and is halved after reading, so spread="90" gives a
    // cone of plus or minus 45 degrees about the direction.
    spread_ = 360.0f * kRadiansPerDegree;
    if (const TiXmlElement* speed = element->FirstChildElement("speed")) {
        ReadSpeed(speed);
    }
    spread_ *= 0.5f;
    if (const TiXmlElement* spin = element->FirstChildElement("spin")) {
        ReadFloatAttribute(spin, "min", spin_min_);
        ReadFloatAttribute(spin, "max", spin_max_);
    }
    if (const TiXmlElement* acceleration = element->FirstChildElement("acceleration")) {
        ReadAcceleration(acceleration);
    }
    count_ = ReadCount(*element, "count", count_, kMaxEmitCount);
    ReadTiming(element);
    ReadEnergy(element);
}

// Unlike the base kind's clone, this copy constructor clones the children itself.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& source)
    : EffectKind(),
      start_time_(source.start_time_),
      position_(source.position_),
      direction_(source.direction_),
      spread_(source.spread_),
      speed_min_(source.speed_min_),
      speed_max_(source.speed_max_),
      acceleration_(source.acceleration_),
      count_(source.count_),
      timer_(source.timer_),
      once_(source.once_),
      energy_min_(source.energy_min_),
      energy_max_(source.energy_max_),
      radial_min_(source.radial_min_),
      radial_max_(source.radial_max_),
      tangential_min_(source.tangential_min_),
      tangential_max_(source.tangential_max_),
      spin_min_(source.spin_min_),
      spin_max_(source.spin_max_),
      delay_(source.delay_) {
    CopyPosition(source);
    active_ = source.active_;
    CopyChildren(source);
}

void ParticleEmitter::ReadSpeed(const TiXmlElement* speed) {
    if (const char* direction = speed->Attribute("direction")) {
        direction_ = core::ParseFloat(direction) * kRadiansPerDegree;
    }
    if (const char* spread = speed->Attribute("spread")) {
        spread_ = core::ParseFloat(spread) * kRadiansPerDegree;
    }
    ReadFloatAttribute(speed, "min", speed_min_);
    ReadFloatAttribute(speed, "max", speed_max_);
}

void ParticleEmitter::ReadAcceleration(const TiXmlElement* acceleration) {
    // The element's rectangle attributes give the linear ranges: ax between left and right, ay
    // between top and bottom.
    acceleration_ = math::Rect(acceleration);
    // A "_min" fixes the whole range unless its "_max" follows.
    if (const char* radial = acceleration->Attribute("radial")) {
        // Example: radial="5" with radial_max="8" gives the range 5..8. radial_min="3" alone gives
        // 3..3 and overrides "radial".
        radial_min_ = radial_max_ = core::ParseFloat(radial);
    }
    if (const char* radial = acceleration->Attribute("radial_min")) {
        radial_min_ = radial_max_ = core::ParseFloat(radial);
    }
    ReadFloatAttribute(acceleration, "radial_max", radial_max_);
    if (const char* tangential = acceleration->Attribute("tangential")) {
        tangential_min_ = tangential_max_ = core::ParseFloat(tangential);
    }
    if (const char* tangential = acceleration->Attribute("tangential_min")) {
        tangential_min_ = tangential_max_ = core::ParseFloat(tangential);
    }
    ReadFloatAttribute(acceleration, "tangential_max", tangential_max_);
}

void ParticleEmitter::ReadTiming(const TiXmlElement* element) {
    if (const char* period = element->Attribute("period")) {
        // Any period other than "once" switches to periodic emission. Without the attribute the
        // emitter stays one-shot.
        if (std::string(period) != "once") {
            once_ = false;
            timer_ = core::IntervalTimer(core::ParseUInt(period));
        }
    }
    if (const char* delay = element->Attribute("delay")) {
        delay_ = core::ParseUInt(delay);
    }
}

void ParticleEmitter::ReadEnergy(const TiXmlElement* element) {
    if (const char* energy = element->Attribute("energy")) {
        energy_min_ = energy_max_ = core::ParseFloat(energy);
    }
    if (const char* energy = element->Attribute("energy_min")) {
        energy_min_ = energy_max_ = core::ParseFloat(energy);
    }
    ReadFloatAttribute(element, "energy_max", energy_max_);
}

void ParticleEmitter::Emit(uint32_t n) {
    ParticleSystem* system = CurrentParticleSystem::Get();
    if (system == nullptr) {
        return;
    }
    math::Random* random = math::Random::Instance();
    // Every value is drawn anew for each particle, so one batch spreads over the position
    // rectangle and the direction cone.
    for (uint32_t i = 0; i < n; ++i) {
        Particle p;
        p.radial = random->Float(radial_min_, radial_max_);
        p.tangential = random->Float(tangential_min_, tangential_max_);
        p.energy = p.initial_energy = random->Float(energy_min_, energy_max_);
        const math::Matrix4& matrix = TransformStack::Instance()->GetMatrix();
        const float offset_y = random->Float(position_.top, position_.bottom);
        const float offset_x = random->Float(position_.left, position_.right);
        // The birthplace is where the transform puts the point (1, 1).
        const math::Vector3 birth = matrix.Transform3(math::Vector2(1.0f, 1.0f));
        p.x = birth.x + x_ + offset_x;
        p.y = birth.y + y_ + offset_y;
        p.spin = random->Float(spin_min_, spin_max_);
        p.angle = 0.0f;
        // Uniform angle within direction plus or minus spread, and speed within its range, turned
        // into a velocity. At 90 degrees and speed 100, vx is about 0 and vy about 100.
        const double angle = random->Float(direction_ - spread_, direction_ + spread_);
        const double speed = random->Float(speed_min_, speed_max_);
        p.vx = static_cast<float>(std::cos(angle) * speed);
        p.vy = static_cast<float>(std::sin(angle) * speed);
        // The accelerations are whole numbers drawn by Random::Int between the rectangle's bounds
        // after ClampToInt32.
        p.ay = static_cast<float>(random->Int(math::ClampToInt32(acceleration_.top),
                                              math::ClampToInt32(acceleration_.bottom)));
        p.ax = static_cast<float>(random->Int(math::ClampToInt32(acceleration_.left),
                                              math::ClampToInt32(acceleration_.right)));
        system->AddParticle(p);
    }
}

void ParticleEmitter::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void ParticleEmitter::UpdateAt(uint32_t now) {
    // An inactive emitter, such as a one-shot emitter after its batch, does nothing.
    if (!active_) {
        return;
    }
    if (once_) {
        // Example: with delay 300, the batch comes on the first update at least 300 units after
        // start. The emitter then turns inactive, so IsAlive becomes false.
        if (now - start_time_ >= delay_) {
            Emit(count_);
            active_ = false;
        }
        return;
    }
    // Tick receives the clock shifted back by delay_, and one batch is emitted on each update for
    // which it reports a tick.
    if (timer_.Tick(now - delay_)) {
        Emit(count_);
    }
}

void ParticleEmitter::OnStart() {
    timer_.Restart();
    start_time_ = core::Clock::Instance()->Now();
    // A one-shot emitter with no delay emits during OnStart, into whatever system is current at
    // that moment.
    if (once_ && delay_ == 0) {
        Emit(count_);
        active_ = false;
    }
}

}  // namespace effects
