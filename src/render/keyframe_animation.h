#pragma once

#include <cstdint>
#include <vector>

#include "core/ptr.h"
#include "math/color.h"
#include "math/matrix4.h"
#include "math/vector2.h"

class TiXmlElement;

namespace io {
class IStream;
}

namespace render {

// Turns a time into a 2D transform and a tint by interpolating between keys.
// It keeps no clock: callers pass the milliseconds since their own start, and
// nothing changes the object after reading, so one animation can serve many
// users at different times.
class KeyframeAnimation {
public:
    struct Key {
        uint32_t tm = 0;  // ms after the delay
        // Zero unless the key says otherwise: a key meant to show the image
        // at its size must give a scale of 1.
        math::Vector2 scale;
        math::Vector2 move;
        float angle = 0.0f;  // radians; positive turns clockwise on a y-down screen
        math::Vector2 pivot;
        math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // What an evaluation writes for its caller.
    struct Transform {
        math::Matrix4 matrix;
        math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    KeyframeAnimation() = default;
    // The element's "loop" and "delay" and its "key" children; any tag.
    explicit KeyframeAnimation(const TiXmlElement* element);
    // A whole document whose first "animation" element holds the animation.
    // A parse error is logged and leaves no keys; so does an empty handle,
    // whose missing file the loader has already reported.
    explicit KeyframeAnimation(const core::ptr<io::IStream>& stream);

    void Read(const TiXmlElement* element);
    static Key ReadKey(const TiXmlElement* element);
    void AddKey(const Key& key);

    // Identity and white wherever no pair of neighbouring keys encloses the
    // time: before the first key, with fewer than two keys, or between keys
    // stored out of order.
    void Evaluate(uint32_t time, Transform& out) const;

    const std::vector<Key>& GetKeys() const { return keys_; }
    // The largest key time; 0 without keys.
    uint32_t GetLength() const { return length_; }
    bool IsLooping() const { return loop_; }
    uint32_t GetDelay() const { return delay_; }

private:
    // The time within the key range: the delay taken off, then wrapped or held.
    uint32_t LocalTime(uint32_t time) const;

    std::vector<Key> keys_;  // document order, not sorted
    uint32_t length_ = 0;
    bool loop_ = false;
    uint32_t delay_ = 0;
};

}  // namespace render
