#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "core/singleton.h"
#include "render/irender.h"

namespace render {

class IFont;

// The process-wide front end of the renderer: holds the one installed device,
// the level of detail and the logical and physical screen sizes, and forwards
// set-up operations. Without a device every forwarding operation does nothing
// and answers false.
class Render final : public core::Singleton<Render> {
public:
    // The base of every real device; adds nothing to the interface.
    class Implementation : public IRender {};

    IRender* GetImplementation() const { return impl_; }
    // Not owned: the previous pointer is simply replaced.
    void SetImplementation(IRender* device) { impl_ = device; }

    int32_t GetLod() const { return lod_; }
    void SetLod(int32_t level) { lod_ = level; }

    // Stores the physical size, then creates the device.
    bool Init(int32_t width, int32_t height, int32_t bpp, bool fullscreen);
    // Resets the device and sets the logical projection again.
    void Reset();
    // Stores the physical size whatever the device answers.
    bool SetVideoMode(int32_t width, int32_t height, int32_t bpp, bool fullscreen);
    void Resize(int32_t width, int32_t height);
    bool SetFullscreen(bool fullscreen);
    // Sets the projection, then remembers the size.
    void SetLogicalSize(float width, float height);
    // Logical over physical size; meaningful once Init gave a non-zero size.
    float GetScaleX() const { return logical_width_ / physical_width_; }
    float GetScaleY() const { return logical_height_ / physical_height_; }
    void EnableStencil();
    void DisableStencil();
    virtual void SetCursor(const core::ptr<ITexture>& texture);

    // Immediate text: glyph after glyph at its bitmap size times size / 32
    // (for a 512-pixel bitmap), tops on y, no kerning and no line breaks. A
    // font without a bitmap draws nothing and measures 0.
    static constexpr int32_t kAlignLeft = 0;
    static constexpr int32_t kAlignRight = 1;   // the text ends at x
    static constexpr int32_t kAlignCenter = 2;  // the text's middle is at x; other values draw left
    float GetTextWidth(IFont* font, float size, const std::string& text);
    void DrawText(IFont* font, float size, float x, float y, const std::string& text,
                  const math::Color& colour, int32_t align);
    void DrawText(IFont* font, float size, const math::Vector2& position, const std::string& text,
                  const math::Color& colour, int32_t align);
    // A null text draws nothing.
    void DrawText(IFont* font, float size, float x, float y, const char* text,
                  const math::Color& colour, int32_t align);
    void DrawText(IFont* font, float size, const math::Vector2& position, const char* text,
                  const math::Color& colour, int32_t align);

    float GetLogicalWidth() const { return logical_width_; }
    float GetLogicalHeight() const { return logical_height_; }
    float GetPhysicalWidth() const { return physical_width_; }
    float GetPhysicalHeight() const { return physical_height_; }

private:
    friend class core::Singleton<Render>;
    Render() = default;
    ~Render() = default;

    void SetPhysicalSize(int32_t width, int32_t height);

    IRender* impl_ = nullptr;
    int32_t lod_ = 10;
    float logical_width_ = 640.0f;
    float logical_height_ = 480.0f;
    float physical_width_ = 0.0f;
    float physical_height_ = 0.0f;
};

}  // namespace render
