/*
 * Keeps one listener and its owner; BeforeTextureChangeGL passes the owner to the listener, or
 * does nothing when none is set.
 */
#include "render/texture_change_gl.h"

namespace render {

namespace {

void (*g_listener)(void*) = nullptr;
void* g_owner = nullptr;

}  // namespace

void BeforeTextureChangeGL() {
    if (g_listener != nullptr) {
        g_listener(g_owner);
    }
}

void SetTextureChangeListenerGL(void (*listener)(void* owner), void* owner) {
    g_listener = listener;
    g_owner = owner;
}

}  // namespace render
