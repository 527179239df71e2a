#pragma once

#include "support/fake_texture_render.h"

namespace fuzz {

// The device the drawing fuzz targets draw through: textures without pixels
// and vertex and index buffers in memory, so drawing code runs to its end.
class FuzzDevice : public testsupport::FakeTextureRender {
public:
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    render::IIndexBuffer* CreateIndexBuffer(int32_t count) override;
};

// Installs the device on first use. Each call also forgets what the device
// recorded and every texture and font kept by name, so inputs start alike.
FuzzDevice& FreshDevice();

}  // namespace fuzz
