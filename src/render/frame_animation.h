#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/tile.h"

class TiXmlElement;

namespace render {

// A flip-book: tiles shown one after the other for their lengths, once or in
// a loop. It keeps no clock: callers ask for any time since their own start,
// in any order. Copies share the frames, which are never changed in place:
// every ball's sprite copies its animations, so a copy must be cheap.
class FrameAnimation {
public:
    struct Frame : Tile {
        // The tile read as tiles are, except that the uv rectangle always
        // comes from the element's own rectangle attributes (zero without
        // them); "length" in ms, 10 when absent.
        explicit Frame(const TiXmlElement* element);

        uint32_t length = 10;
    };

    // The element's "loop" and its "frame" children; any tag.
    explicit FrameAnimation(const TiXmlElement* element);
    // The first "animation" element of the XML resource. A missing file, a
    // parse error (logged) or no such element leaves no frames.
    explicit FrameAnimation(const std::string& name);

    void Read(const TiXmlElement* element);

    // The tile shown t ms after the start; a finished animation that does not
    // loop holds its last millisecond. Null without frames: nothing to draw.
    const Tile* GetFrame(uint32_t t) const;

    const std::vector<Frame>& GetFrames() const { return *frames_; }
    bool IsLooping() const { return loop_; }
    // The sum of the frames' lengths.
    uint32_t GetLength() const { return length_; }

private:
    bool loop_ = false;
    std::shared_ptr<const std::vector<Frame>> frames_ = std::make_shared<std::vector<Frame>>();
    uint32_t length_ = 0;
};

}  // namespace render
