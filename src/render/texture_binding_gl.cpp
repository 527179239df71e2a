#include "render/texture_binding_gl.h"

#include "render/itexture.h"

namespace render {

TextureBindingGL BindingOf(const ITexture* texture) {
    TextureBindingGL binding;
    if (texture == nullptr) {
        return binding;
    }
    // A standalone texture maps coordinates unchanged, so this gives it the
    // identity map.
    binding.name = texture->GetDeviceTexture();
    binding.origin = texture->MapUV(math::Vector2(0.0f, 0.0f));
    const math::Vector2 end = texture->MapUV(math::Vector2(1.0f, 1.0f));
    binding.scale = math::Vector2(end.x - binding.origin.x, end.y - binding.origin.y);
    return binding;
}

}  // namespace render
