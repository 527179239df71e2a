#pragma once

#include <vector>

#include "math/matrix4.h"

namespace render {

// One of the device's transforms with the copies pushed below it.
class MatrixStack {
public:
    const math::Matrix4& Top() const { return top_; }
    void Set(const math::Matrix4& m) { top_ = m; }
    void Multiply(const math::Matrix4& m) { top_ = top_ * m; }
    void Push() { saved_.push_back(top_); }
    // Brings back the last pushed copy; false, and the top kept, when none is left.
    bool Pop() {
        if (saved_.empty()) {
            return false;
        }
        top_ = saved_.back();
        saved_.pop_back();
        return true;
    }

private:
    math::Matrix4 top_;
    std::vector<math::Matrix4> saved_;
};

}  // namespace render
