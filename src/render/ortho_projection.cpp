/*
 * Builds the matrix row by row; for example x = width maps to 1 and y = height to -1.
 */
#include "render/ortho_projection.h"

namespace render {

math::Matrix4 OrthoProjection(float width, float height) {
    return math::Matrix4(2.0f / width, 0.0f, 0.0f, -1.0f,   //
                         0.0f, -2.0f / height, 0.0f, 1.0f,  //
                         0.0f, 0.0f, 2.0f, -1.0f,           //
                         0.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace render
