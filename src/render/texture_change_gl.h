#pragma once

namespace render {

// Drawing may still hold gathered triangles that read a texture; whoever
// changes or deletes a GL texture calls this first, so the device sends them
// while the texture is as they were drawn with.
void BeforeTextureChangeGL();

// The device's listener; null for none.
void SetTextureChangeListenerGL(void (*listener)(void* owner), void* owner);

}  // namespace render
