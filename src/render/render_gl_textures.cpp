// The device's texture operations: pages of packed images, standalone
// textures and the hardware cursor.
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "core/log.h"
#include "io/stream.h"
#include "render/bitmap.h"
#include "render/image_decoder.h"
#include "render/power_of_two.h"
#include "render/proxy_texture.h"
#include "render/render_gl.h"
#include "render/texture_gl.h"
#include "render/texture_upload_gl.h"

namespace render {

namespace {

constexpr uint32_t kPageSize = 1024;

// Sizes the buffer by GetSize, treating a negative size or read count as zero, then cuts it to the
// bytes actually read, so a short read gives a shorter buffer.
std::vector<uint8_t> ReadWhole(io::IStream& stream) {
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(stream.GetSize(), 0)));
    bytes.resize(static_cast<size_t>(std::max(stream.Read(bytes.data(), bytes.size()), 0)));
    return bytes;
}

// With 16-bit textures, photographs (".jpg", case counting) need no alpha
// and keep more colour; everything else keeps four bits of alpha.
GLint StandaloneFormat(int32_t bytes_per_pixel, const std::string& name) {
    if (bytes_per_pixel != 2) {
        return GL_RGBA8;
    }
    // The name needs more than four characters, so a name that is only ".jpg" still gets alpha.
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    return jpeg ? GL_RGB5 : GL_RGBA4;
}

// The texels of the image a texture shows: a standalone texture whole, a
// page region without its border.
Bitmap ImageTexels(const ITexture& texture) {
    // A standalone texture is read back whole; a page region is read back through the page it
    // lives on.
    if (const auto* standalone = dynamic_cast<const TextureGL*>(&texture)) {
        return standalone->ReadBack();
    }
    const auto* region = dynamic_cast<const ProxyTexture*>(&texture);
    const auto* page =
        region == nullptr ? nullptr : dynamic_cast<const BaseTextureGL*>(region->GetPage());
    // A region with no GL page, or a page whose name is zero, yields an empty bitmap, which
    // SetCursor treats as no image.
    if (page == nullptr || page->GetName() == 0) {
        return Bitmap();
    }
    const math::Rect& r = region->GetRegion()->rect;
    // A region is the image plus one border texel per side, so a 34×18 region yields a 32×16 image
    // copied from (left + 1, top + 1).
    Bitmap image(static_cast<int32_t>(r.Width()) - 2, static_cast<int32_t>(r.Height()) - 2);
    image.CopyRect(page->ReadBack(), 0, 0, static_cast<int32_t>(r.left) + 1,
                   static_cast<int32_t>(r.top) + 1, image.GetWidth(), image.GetHeight());
    return image;
}

}  // namespace

ITexture* RenderGL::AllocateTexture(const Bitmap& bitmap) {
    // An image no page can hold must not leave an empty page behind.
    if (!bitmap.IsLoaded() || static_cast<uint32_t>(bitmap.GetWidth()) > kPageSize ||
        static_cast<uint32_t>(bitmap.GetHeight()) > kPageSize) {
        return nullptr;
    }
    // Carves a region of the bitmap's size out of one page and blits the bitmap into it; the
    // ProxyTexture refers to that region and records the bitmap's opacity.
    const auto place = [&bitmap](BaseTextureGL* page) -> ITexture* {
        BaseTexture::Region* region = page->Allocate(static_cast<uint32_t>(bitmap.GetWidth()),
                                                     static_cast<uint32_t>(bitmap.GetHeight()));
        if (region == nullptr) {
            return nullptr;
        }
        page->Blit(*region, bitmap, 0, 0, bitmap.GetWidth(), bitmap.GetHeight());
        return new ProxyTexture(region, OpacityOf(bitmap));
    };
    // First fit: existing pages are tried in creation order before any new page is made.
    for (const auto& page : pages_) {
        if (ITexture* texture = place(page.get())) {
            return texture;
        }
    }
    // Reached only when no existing page had room for the bitmap.
    pages_.push_back(std::make_unique<BaseTextureGL>(kPageSize));
    return place(pages_.back().get());
}

ITexture* RenderGL::LoadTexture(const core::ptr<io::IStream>& stream) {
    if (!stream) {
        return nullptr;
    }
    // The bitmap's border takes a texel on each side of the page.
    const Bitmap bitmap(stream, static_cast<int32_t>(kPageSize) - 2);
    if (!bitmap.IsLoaded()) {
        core::Log::Instance()->Printf("not texture file");
        return nullptr;
    }
    core::Log::Instance()->Printf("seems like texture file");
    return static_cast<IRender*>(this)->AllocateTexture(bitmap);
}

// Makes an empty RGBA8 texture of the given size; a failed Create is logged, and the object is
// returned either way.
ITexture* RenderGL::CreateTexture(int32_t width, int32_t height) {
    auto* texture = new TextureGL();
    if (!texture->Create(width, height, GL_RGBA8, nullptr)) {
        core::Log::Instance()->Printf("Can't create texture");
    }
    return texture;
}

// Each pass drops free regions and deletes the first page left empty. Erasing invalidates the
// loop's iterator, so the scan breaks and restarts until a full pass removes nothing.
void RenderGL::CompactTextures() {
    bool removed = true;
    while (removed) {
        removed = false;
        for (auto page = pages_.begin(); page != pages_.end(); ++page) {
            (*page)->DropFreeRegions();
            if ((*page)->IsEmpty()) {
                pages_.erase(page);
                std::printf("removing base texture. %zu textures currently allocated\n",
                            pages_.size());
                removed = true;
                break;
            }
        }
    }
}

ITexture* RenderGL::LoadStandaloneTexture(const core::ptr<io::IStream>& stream) {
    if (!stream) {
        return nullptr;
    }
    core::Log* log = core::Log::Instance();
    // Reads the whole stream, checks it against the driver's GL_MAX_TEXTURE_SIZE through
    // ImageFits, decodes it, then uploads it as a square of power-of-two side.
    const std::vector<uint8_t> bytes = ReadWhole(*stream);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (!ImageFits(bytes, largest, stream->GetName())) {
        return nullptr;
    }
    DecodedImage image;
    std::string error;
    if (!DecodeImage(bytes, &image, &error)) {
        log->Printf("Error: can't decode image: %s", error.c_str());
        return nullptr;
    }
    const GLint format = StandaloneFormat(texture_bytes_per_pixel_, stream->GetName());
    // The side is the larger of the two rounded-up sizes: for a 300×100 image, NextPowerOfTwo
    // gives 512 and 128, so the side is 512.
    const int32_t side = std::max(NextPowerOfTwo(image.width), NextPowerOfTwo(image.height));
    auto* texture = new TextureGL();
    // An image that is already a square of that side is uploaded as decoded, with no padding and
    // no UV limit.
    if (image.width == side && image.height == side) {
        texture->Create(image.width, image.height, format, image.pixels.data());
        return texture;
    }
    log->Printf("Converting texture to powerof2");
    Bitmap padded(side, side);
    // Each decoded row goes to the start of the same row of the square; texels right of and below
    // the image stay as the padded bitmap was made.
    for (int32_t row = 0; row < image.height; ++row) {
        const auto from = image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * image.width;
        std::copy(from, from + image.width,
                  padded.GetPixels().begin() + static_cast<std::ptrdiff_t>(row) * side);
    }
    // If the square upload fails, a fresh texture receives the image at its own size with the full
    // UV range.
    if (!texture->Create(side, side, format, padded.GetPixels().data())) {
        log->Printf("Can't create texture");
        delete texture;
        texture = new TextureGL();
        texture->Create(image.width, image.height, format, image.pixels.data());
        return texture;
    }
    // Limits sampling to the image's corner of the square: 300×100 in 512 gives 0.5859 and 0.1953.
    texture->SetMaxUV(static_cast<float>(image.width) / static_cast<float>(side),
                      static_cast<float>(image.height) / static_cast<float>(side));
    return texture;
}

// A null texture hides the cursor. Otherwise the texels become a colour cursor with hotspot (0,
// 0), and the old cursor is freed only after the new one is set. If none can be made, the old
// cursor stays, and it is shown either way.
void RenderGL::SetCursor(const core::ptr<ITexture>& texture) {
    if (!texture) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    Bitmap image = ImageTexels(*texture);
    // The pixels are given to SDL as 32-bit ARGB, with rows packed at width × 4 bytes.
    SDL_Surface* surface = image.GetPixels().empty()
                               ? nullptr
                               : SDL_CreateRGBSurfaceWithFormatFrom(
                                     image.GetPixels().data(), image.GetWidth(), image.GetHeight(),
                                     32, image.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* cursor = surface == nullptr ? nullptr : SDL_CreateColorCursor(surface, 0, 0);
    if (surface != nullptr) {
        // The surface only wraps the image's pixels, and SDL copies them into the cursor, so it
        // can be freed at once.
        SDL_FreeSurface(surface);
    }
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
        if (cursor_ != nullptr) {
            SDL_FreeCursor(cursor_);
        }
        cursor_ = cursor;
    }
    SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace render
