#include <SDL_opengl.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "effects/particle_system.h"
#include "effects/sprite.h"
#include "effects_fixture.h"
#include "render/gl_test_device.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "render/texture_manager.h"
#include "support/xvfb_display.h"

// A sprite and a particle drawn first through the recording device, then
// through the GL device of a private X server: the pixels read back carry ink
// exactly where the recording placed it.
namespace {

using effectstest::EffectsTest;
using effectstest::MemoryVertexBuffer;

class EffectsPixelTest : public EffectsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        ASSERT_TRUE(rendertest::StartGlDevice(device_));
        dir_.Write(
            "sprites/block.xml",
            "<sprite x='100' y='100' w='40' h='20'>"
            "<animation name='idle' default='1'><frame color='ff0000'/></animation></sprite>");
    }

    void TearDown() override {
        render::Render::Instance()->SetImplementation(&renderer_);
        render::TextureManager::Destroy();
        rendertest::StopGlDevice(device_);
    }

    // One white, unmoving particle at (300, 200), 10 pixels wide, and the
    // sprite, drawn through whichever device is installed.
    void DrawScene() {
        TiXmlElement element("particle_system");
        element.SetAttribute("w", "10");
        element.SetAttribute("h", "10");
        element.SetAttribute("start_color", "ffffffff");
        element.SetAttribute("end_color", "ffffffff");
        effects::ParticleSystem system(&element);
        effects::Particle particle;
        particle.energy = particle.initial_energy = 1e6f;
        particle.x = 300;
        particle.y = 200;
        system.AddParticle(particle);
        system.Draw();
        if (auto* buffer = dynamic_cast<MemoryVertexBuffer*>(system.GetVertexBuffer())) {
            particle_quad_ = math::Rect(
                math::Vector2(buffer->vertices[0].position.x, buffer->vertices[0].position.y),
                math::Vector2(buffer->vertices[2].position.x, buffer->vertices[2].position.y));
        }
        game::Sprite sprite{std::string("sprites/block.xml")};
        sprite.Draw();
    }

    // The rectangle of the recorded tile draw.
    math::Rect RecordedTile() const {
        for (const std::string& call : renderer_.calls) {
            float l, t, r, b;
            if (std::sscanf(call.c_str(), "DrawTile %f %f %f %f", &l, &t, &r, &b) == 4) {
                return math::Rect(l, t, r, b);
            }
        }
        return math::Rect::Empty;
    }

    // Red, green and blue of the pixel whose top-left corner is at (x, y).
    std::vector<int> At(float x, float y) const {
        const size_t at =
            (static_cast<size_t>(599 - static_cast<int>(y)) * 800 + static_cast<int>(x)) * 4;
        return {frame_[at], frame_[at + 1], frame_[at + 2]};
    }

    // Ink just inside every corner of the rectangle, none just outside.
    void ExpectInkExactlyIn(const math::Rect& r, const std::vector<int>& ink) const {
        const std::vector<int> none{0, 0, 0};
        for (float x : {r.left, r.right - 1}) {
            for (float y : {r.top, r.bottom - 1}) {
                EXPECT_EQ(At(x, y), ink) << x << ", " << y;
            }
        }
        EXPECT_EQ(At(r.left - 1, r.top), none);
        EXPECT_EQ(At(r.right, r.top), none);
        EXPECT_EQ(At(r.left, r.top - 1), none);
        EXPECT_EQ(At(r.left, r.bottom), none);
    }

    testsupport::XvfbDisplay display_;
    std::unique_ptr<render::RenderGL> device_;
    std::vector<unsigned char> frame_;
    math::Rect particle_quad_;
};

TEST_F(EffectsPixelTest, ASpriteAndAParticleInkWhereTheRecordingPlacedThem) {
    DrawScene();
    const math::Rect tile = RecordedTile();
    const math::Rect quad = particle_quad_;
    ASSERT_EQ(tile.Width(), 40.0f);
    ASSERT_EQ(quad.Width(), 10.0f);

    render::Render::Instance()->SetImplementation(device_.get());
    device_->BeginScene();
    device_->Clear();
    DrawScene();
    device_->FlushDraws();
    frame_.assign(800 * 600 * 4, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, frame_.data());
    device_->EndScene();

    ExpectInkExactlyIn(tile, {255, 0, 0});
    ExpectInkExactlyIn(quad, {255, 255, 255});
}

}  // namespace
