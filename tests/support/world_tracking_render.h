#pragma once

#include <vector>

#include "math/matrix4.h"
#include "support/fake_texture_render.h"

namespace testsupport {

// The recording device with textures whose world matrix follows the calls
// as the real device's does, so a test sees where, and at what scale, a
// draw lands.
class WorldTrackingRender : public FakeTextureRender {
public:
    void PushWorld() override;
    void PopWorld() override;
    void SetWorld(const math::Matrix4& m) override;
    void MultiplyWorld(const math::Matrix4& m) override;

    const math::Matrix4& CurrentWorld() const { return current_; }

private:
    std::vector<math::Matrix4> saved_;
    math::Matrix4 current_;
};

}  // namespace testsupport
