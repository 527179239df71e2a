#pragma once

#include <deque>

#include "core/singleton.h"
#include "math/color.h"
#include "math/matrix4.h"

namespace effects {

// The transform and colour that an animating effect hands down to the
// effects below it while they update and draw. Geometry for drawing goes
// through the device's world matrix; this carries what the device does not
// know: where emitters place particles and what colour images take.
class TransformStack : public core::Singleton<TransformStack> {
public:
    struct Entry {
        math::Matrix4 matrix;
        math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    void Push();
    // An empty stack leaves the current entry as it is.
    void Pop();
    // Replaces the current entry; it is not combined with the one before.
    void SetCurrent(const Entry& entry) { current_ = entry; }
    const math::Matrix4& GetMatrix() const { return current_.matrix; }
    const math::Color& GetColor() const { return current_.color; }
    void SetMatrix(const math::Matrix4& matrix) { current_.matrix = matrix; }
    void SetColor(const math::Color& color) { current_.color = color; }

private:
    friend class core::Singleton<TransformStack>;
    TransformStack() = default;
    ~TransformStack() = default;

    Entry current_;
    std::deque<Entry> saved_;
};

}  // namespace effects
