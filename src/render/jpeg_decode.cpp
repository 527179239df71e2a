/*
 * Decodes JPEG through turbojpeg: a header read gives the size, which is checked with
 * IsDecodableSize before FramedPixels is allocated, and the decoder then writes BGRA texels
 * straight into the framed picture.
 */
#include "render/jpeg_decode.h"

#include <turbojpeg.h>

#include "render/framed_pixels.h"
#include "render/image_limits.h"

namespace render {

namespace {

// Owns one decompression handle for one image; ReadHeader must succeed before Decode, since it
// fills width_ and height_.
class JpegReader {
public:
    JpegReader() : handle_(tjInitDecompress()) {}
    ~JpegReader() {
        if (handle_ != nullptr) {
            tjDestroy(handle_);
        }
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    bool ReadHeader(const std::vector<uint8_t>& bytes) {
        int subsampling = 0;
        int colourspace = 0;
        return handle_ != nullptr &&
               tjDecompressHeader3(handle_, bytes.data(), static_cast<unsigned long>(bytes.size()),
                                   &width_, &height_, &subsampling, &colourspace) == 0;
    }
    // Into BGRA bytes, which are A8R8G8B8 texels on this machine; a warning
    // leaves a usable picture.
    bool Decode(const std::vector<uint8_t>& bytes, FramedPixels* pixels) {
        // The pitch is a whole framed row in bytes, so each decoded row starts one framed row
        // below the last and leaves the frame texels beside it untouched.
        const auto pitch = static_cast<int>(pixels->RowTexels() * sizeof(uint32_t));
        return tjDecompress2(handle_, bytes.data(), static_cast<unsigned long>(bytes.size()),
                             reinterpret_cast<unsigned char*>(pixels->Picture()), width_, pitch,
                             height_, TJPF_BGRA, 0) == 0 ||
               tjGetErrorCode(handle_) == TJERR_WARNING;
    }
    std::string Error() const {
        // A failed tjInitDecompress leaves no handle to ask for its error text.
        return handle_ != nullptr ? tjGetErrorStr2(handle_) : "the JPEG decoder did not start";
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    tjhandle handle_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace

bool ReadJpegSize(const std::vector<uint8_t>& bytes, int32_t* width, int32_t* height) {
    JpegReader reader;
    if (!reader.ReadHeader(bytes)) {
        return false;
    }
    *width = reader.Width();
    *height = reader.Height();
    return true;
}

bool DecodeJpeg(const std::vector<uint8_t>& bytes, int32_t border, DecodedImage* image,
                std::string* error) {
    JpegReader reader;
    if (!reader.ReadHeader(bytes)) {
        *error = reader.Error();
        return false;
    }
    // Checked before FramedPixels exists, so a damaged header that claims a huge size allocates
    // nothing.
    if (!IsDecodableSize(static_cast<uint32_t>(reader.Width()),
                         static_cast<uint32_t>(reader.Height()), error)) {
        return false;
    }
    FramedPixels pixels(static_cast<uint32_t>(reader.Width()), static_cast<uint32_t>(reader.Height()),
                        border);
    if (!reader.Decode(bytes, &pixels)) {
        *error = reader.Error();
        return false;
    }
    // Reached only after a decode that succeeded or ended with a warning.
    pixels.MoveTo(image);
    return true;
}

}  // namespace render
