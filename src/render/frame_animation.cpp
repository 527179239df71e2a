/*
 * Reads flip-book animations from an XML element or a cached XML document, and finds the frame
 * shown at a given time. Read builds a new frame list from the current one plus the element's
 * frame children, then swaps it in. GetFrame walks the frames, summing their lengths, until one
 * covers the time.
 */
#include "render/frame_animation.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "math/rect.h"
#include "render/time_attribute.h"

namespace render {

FrameAnimation::Frame::Frame(const TiXmlElement* element) : Tile(element) {
    if (element == nullptr) {
        return;
    }
    // The current length, 10, is ReadTimeAttribute's fallback.
    length = ReadTimeAttribute(*element, "length", length);
    // Replaces whatever uv the Tile constructor read with the element's own rectangle.
    uv = math::Rect(element);
}

FrameAnimation::FrameAnimation(const TiXmlElement* element) {
    Read(element);
}

FrameAnimation::FrameAnimation(const std::string& name) {
    const core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (!document || io::LogXmlParseError("Error loading animation: ", *document)) {
        return;
    }
    if (const TiXmlElement* animation = document->FirstChildElement("animation")) {
        Read(animation);
    }
}

void FrameAnimation::Read(const TiXmlElement* element) {
    length_ = 0;
    loop_ = false;
    if (element == nullptr) {
        return;
    }
    if (const char* loop = element->Attribute("loop")) {
        loop_ = core::ParseBool(loop);
    }
    // A new vector rather than an edit in place: other copies of this animation keep sharing the
    // old list.
    auto frames = std::make_shared<std::vector<Frame>>(*frames_);
    for (const TiXmlElement* child = element->FirstChildElement("frame"); child != nullptr;
         child = child->NextSiblingElement("frame")) {
        frames->emplace_back(child);
        length_ += frames->back().length;
    }
    frames_ = std::move(frames);
}

const Tile* FrameAnimation::GetFrame(uint32_t t) const {
    if (frames_->empty()) {
        return nullptr;
    }
    // A zero total length counts as 1, so the modulo below never divides by zero.
    const uint32_t total = length_ != 0 ? length_ : 1;
    if (loop_) {
        // With total 100, t 250 becomes 50. A t equal to the total is kept, matches no frame and
        // falls through to the first frame.
        if (t > total) {
            t %= total;
        }
    } else if (t >= total) {
        // Clamped to the last millisecond.
        t = total - 1;
    }
    uint32_t start = 0;
    for (const Frame& frame : *frames_) {
        // t - start, not t < start + length: a huge length must not wrap the end.
        if (t >= start && t - start < frame.length) {
            return &frame;
        }
        start += frame.length;
    }
    // Reached when no frame covers t, for example when every length is zero.
    return &frames_->front();
}

}  // namespace render
