/*
 * Reads an XML keyframe animation (loop flag, delay, and keys with time, scale, move, angle, pivot
 * and colour) and evaluates it at a time into a matrix and a colour. Evaluate maps the time
 * through LocalTime, finds the first adjacent pair of keys in stored order whose times bracket it,
 * and interpolates between them; keys are kept in the order read, not sorted.
 */
#include "render/keyframe_animation.h"

#include <tinyxml.h>

#include <algorithm>
#include <string>

#include "core/text_convert.h"
#include "core/value.h"
#include "io/stream.h"
#include "io/xml_document.h"
#include "render/time_attribute.h"

namespace render {

namespace {

// Degrees to radians with pi rounded to a float, as the data was authored against.
constexpr float kRadiansPerDegree = 2.0f * 3.1415927f / 360.0f;

}  // namespace

KeyframeAnimation::KeyframeAnimation(const TiXmlElement* element) {
    Read(element);
}

KeyframeAnimation::KeyframeAnimation(const core::ptr<io::IStream>& stream) {
    if (!stream) {
        return;
    }
    // A negative size becomes an empty buffer, and the read's result, clamped the same way, trims
    // the text to what was really read.
    const int32_t size = std::max(stream->GetSize(), 0);
    std::string text(static_cast<size_t>(size), '\0');
    text.resize(static_cast<size_t>(std::max(stream->Read(text.data(), text.size()), 0)));
    TiXmlDocument document("animation");
    io::ParseXmlDocument(document, text);
    // On a parse error the animation keeps its defaults and no keys.
    if (io::LogXmlParseError("Error loading animation: ", document)) {
        return;
    }
    if (const TiXmlElement* animation = document.FirstChildElement("animation")) {
        Read(animation);
    }
}

void KeyframeAnimation::Read(const TiXmlElement* element) {
    // Only delay_ is reset; loop_ keeps its value without a loop attribute, and keys_ and length_
    // build on whatever an earlier Read added.
    delay_ = 0;
    if (element == nullptr) {
        return;
    }
    if (const char* loop = element->Attribute("loop")) {
        loop_ = core::Value(loop).AsBool();
    }
    delay_ = ReadTimeAttribute(*element, "delay", 0);
    for (const TiXmlElement* child = element->FirstChildElement("key"); child != nullptr;
         child = child->NextSiblingElement("key")) {
        AddKey(ReadKey(child));
    }
}

KeyframeAnimation::Key KeyframeAnimation::ReadKey(const TiXmlElement* element) {
    Key key;
    if (element == nullptr) {
        return key;
    }
    // Children that are absent leave the Key's defaults in place.
    key.tm = ReadTimeAttribute(*element, "tm", 0);
    if (const TiXmlElement* scale = element->FirstChildElement("scale")) {
        key.scale = math::Vector2(scale);
    }
    if (const TiXmlElement* move = element->FirstChildElement("move")) {
        key.move = math::Vector2(move);
    }
    if (const TiXmlElement* angle = element->FirstChildElement("angle")) {
        if (const char* degrees = angle->Attribute("value")) {
            key.angle = core::ParseFloat(degrees) * kRadiansPerDegree;
        }
    }
    if (const TiXmlElement* pivot = element->FirstChildElement("pivot")) {
        key.pivot = math::Vector2(pivot);
    }
    if (const TiXmlElement* color = element->FirstChildElement("color")) {
        if (const char* hex = color->Attribute("value")) {
            key.color = math::Color(hex);
        }
    }
    return key;
}

void KeyframeAnimation::AddKey(const Key& key) {
    keys_.push_back(key);
    // length_ is the largest key time, whatever order the keys arrive in.
    length_ = std::max(length_, key.tm);
}

uint32_t KeyframeAnimation::LocalTime(uint32_t time) const {
    uint32_t t = time > delay_ ? time - delay_ : 0;
    // With delay 100, length 1000 and looping, time 2600 gives t 2500 and local time 500; without
    // looping it holds at 1000.
    if (t <= length_) {
        return t;
    }
    // A looping animation without a period (every key at 0) holds its start.
    if (loop_ && length_ > 0) {
        return t % length_;
    }
    return loop_ ? 0 : length_;
}

void KeyframeAnimation::Evaluate(uint32_t time, Transform& out) const {
    out.matrix = math::Matrix4::Identity;
    out.color = math::Color(1.0f, 1.0f, 1.0f, 1.0f);

    const uint32_t t = LocalTime(time);
    // Fewer than two keys, or a time that no adjacent pair brackets, leave identity and opaque
    // white.
    for (size_t i = 0; i + 1 < keys_.size(); ++i) {
        const Key& a = keys_[i];
        const Key& b = keys_[i + 1];
        if (a.tm > t || t > b.tm) {
            continue;
        }
        // Two keys at the same moment: the earlier one's values (and the
        // later one's pivot, as always) rather than a fraction of 0 / 0.
        const float f =
            b.tm == a.tm ? 0.0f : static_cast<float>(t - a.tm) / static_cast<float>(b.tm - a.tm);
        const math::Vector2 scale = math::Lerp(a.scale, b.scale, f);
        const math::Vector2 move = math::Lerp(a.move, b.move, f);
        const float angle = a.angle + f * (b.angle - a.angle);
        const math::Vector2& pivot = b.pivot;

        out.matrix = math::Matrix4::Translation(pivot.x, pivot.y, 0.0f) *
                     math::Matrix4::Rotation(angle, 0.0f, 0.0f, 1.0f) *
                     math::Matrix4::Translation(-pivot.x, -pivot.y, 0.0f) *
                     math::Matrix4::Translation(move.x, move.y, 0.0f) *
                     math::Matrix4::Scaling(scale.x, scale.y, 1.0f);
        out.color = math::Color::Lerp(a.color, b.color, f);
        return;
    }
}

}  // namespace render
