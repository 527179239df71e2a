#pragma once

#include <string>

namespace art {

// The picture of each episode, for the jigsaw and the gallery, under
// <out>/gfx/gallery/ with its miniature under small/, and the jigsaw's own
// default picture under <out>/gfx/backgrounds/walps/.
bool WriteGalleryPictures(const std::string& out);

// The frames the jigsaw lays over a misplaced tile: normal, under the
// pointer, picked; under <out>/gfx/.
bool WriteJigsawBorders(const std::string& out);

}  // namespace art
