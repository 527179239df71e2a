#pragma once

#include <string>

#include "sfx/sound.h"

namespace sfx {

// Encodes mono samples as Ogg Vorbis. The stream's serial number is fixed,
// so the same samples give the same bytes. False when the file can't be
// written or the encoder refuses its settings.
bool WriteOgg(const std::string& path, const Samples& samples, float quality);

}  // namespace sfx
