#include "support/world_tracking_render.h"

namespace testsupport {

// Forwards each world-matrix call to the base device and mirrors it in current_. saved_ acts as a
// stack, so each Pop restores the matrix its matching Push saved.
void WorldTrackingRender::PushWorld() {
    FakeTextureRender::PushWorld();
    saved_.push_back(current_);
}

void WorldTrackingRender::PopWorld() {
    FakeTextureRender::PopWorld();
    // A Pop with no matching Push leaves current_ unchanged.
    if (!saved_.empty()) {
        current_ = saved_.back();
        saved_.pop_back();
    }
}

void WorldTrackingRender::SetWorld(const math::Matrix4& m) {
    FakeTextureRender::SetWorld(m);
    current_ = m;
}

void WorldTrackingRender::MultiplyWorld(const math::Matrix4& m) {
    FakeTextureRender::MultiplyWorld(m);
    // The new matrix multiplies on the right, current_ * m, matching the order in which transforms
    // are applied.
    current_ = current_ * m;
}

}  // namespace testsupport
