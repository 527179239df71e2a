#include "render/png_decode.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "render/framed_pixels.h"
#include "render/image_limits.h"

namespace render {

namespace {

// The PNG bytes libpng reads from, front to back.
struct PngInput {
    const uint8_t* next;
    size_t left;
};

void ReadPngInput(png_structp png, png_bytep out, size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input->left) {
        png_error(png, "the file ends early");
    }
    std::memcpy(out, input->next, count);
    input->next += count;
    input->left -= count;
}

// libpng's errors end in a jump back to the setjmp of the step that was
// running; the message is kept for the caller.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng's full reader. It is used rather than the simplified one because
// that one converts colours: it takes a gAMA chunk, or a 16-bit file without
// one as linear light, and maps the texels to sRGB; a picture must come out
// with the values it stores.
//
// The steps that may jump hold nothing with a destructor: the jump would skip
// it. Everything that owns memory lives outside them.
class PngReader {
public:
    explicit PngReader(std::string* error)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, error, &OnPngError, &OnPngWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {
        if (info_ == nullptr) {
            *error = "the PNG decoder did not start";
        }
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the header and asks for A8R8G8B8 texels of the stored values:
    // palettes, low depths and transparent colours expanded, 16-bit samples
    // cut to their high byte, grey copied to red, green and blue, opaque
    // alpha added where there is none, and no gamma or colour-space change.
    bool ReadHeader(PngInput* input) {
        if (info_ == nullptr) {
            return false;
        }
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        png_set_read_fn(png_, input, &ReadPngInput);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        // Blue, green, red, alpha bytes are one little-endian A8R8G8B8 texel.
        png_set_bgr(png_);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return true;
    }
    uint32_t Width() const { return png_get_image_width(png_, info_); }
    uint32_t Height() const { return png_get_image_height(png_, info_); }

    // Decodes the picture straight into the rows given, top first.
    bool ReadRows(png_bytep* rows) {
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        png_read_image(png_, rows);
        return true;
    }

private:
    png_structp png_;
    png_infop info_;
};

}  // namespace

bool ReadPngSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height) {
    // The first chunk, IHDR, starts with the two sides, big-endian; its
    // checksum is the decoder's business.
    static const uint8_t kHeader[] = {'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(std::begin(kHeader), std::end(kHeader), &bytes[12])) {
        return false;
    }
    const auto side = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
               static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // A side beyond int32_t is as much too large as any.
    *width = static_cast<int32_t>(std::min<uint32_t>(side(16), INT32_MAX));
    *height = static_cast<int32_t>(std::min<uint32_t>(side(20), INT32_MAX));
    return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
               std::string* error) {
    PngReader reader(error);
    PngInput input{bytes.data(), bytes.size()};
    if (!reader.ReadHeader(&input) || !IsDecodableSize(reader.Width(), reader.Height(), error)) {
        return false;
    }
    FramedPixels pixels(reader.Width(), reader.Height(), border);
    std::vector<png_bytep> rows(reader.Height());
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = reinterpret_cast<png_bytep>(pixels.Picture() + y * pixels.RowTexels());
    }
    if (!reader.ReadRows(rows.data())) {
        return false;
    }
    pixels.MoveTo(image);
    return true;
}

}  // namespace render
