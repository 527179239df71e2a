#include "render/texture_binding_gl.h"

#include "render/base_texture_gl.h"
#include "render/proxy_texture.h"
#include "render/texture_gl.h"

namespace render {

TextureBindingGL BindingOf(const ITexture* texture) {
    TextureBindingGL binding;
    if (const auto* region = dynamic_cast<const ProxyTexture*>(texture)) {
        const auto* page = dynamic_cast<const BaseTextureGL*>(region->GetPage());
        binding.name = page == nullptr ? 0 : page->GetName();
        binding.origin = region->MapUV(math::Vector2(0.0f, 0.0f));
        const math::Vector2 end = region->MapUV(math::Vector2(1.0f, 1.0f));
        binding.scale = math::Vector2(end.x - binding.origin.x, end.y - binding.origin.y);
    } else if (const auto* standalone = dynamic_cast<const TextureGL*>(texture)) {
        binding.name = standalone->GetName();
    }
    return binding;
}

}  // namespace render
