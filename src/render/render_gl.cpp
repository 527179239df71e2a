/*
 * Drives an OpenGL 2.1 context made through SDL for the 2D renderer. Init finds the window through
 * the platform, logs the desktop and full-screen modes, creates the context and sets fixed state;
 * BeginScene resets a lost device when it can, fits the viewport and sets frame defaults, and
 * EndScene flushes and swaps. World and view matrices live in two stacks and the clip rectangle
 * becomes four clip planes; each change sends the pending batch first, then uploads planes and
 * modelview together. SetOrtho resets both stack tops, loads the projection and clips to the whole
 * logical screen.
 */
#include "render/render_gl.h"

#include <SDL_opengl.h>

#include <cstdio>
#include <optional>

#include "core/log.h"
#include "math/plane.h"
#include "os/time.h"
#include "platform/platform.h"
#include "render/display_modes.h"
#include "render/driver_pin.h"
#include "render/frame_viewport.h"
#include "render/iwindow_surface.h"
#include "render/ortho_projection.h"
#include "render/texture_change_gl.h"
#include "render/texture_manager.h"

namespace render {

namespace {

// How long BeginScene pauses after a failed reset before skipping the frame, so that repeated
// frames do not retry without a pause.
constexpr uint32_t kFailedResetPauseMs = 100;

// The graphics library reads matrices column by column; ours are stored row by row.
void LoadMatrix(GLenum mode, const math::Matrix4& m) {
    GLfloat columns[16];
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Element (row, column) goes to index column * 4 + row; for example m[0][3],
            // OrthoProjection's x offset, lands at index 12.
            columns[column * 4 + row] = m.m[row][column];
        }
    }
    glMatrixMode(mode);
    glLoadMatrixf(columns);
}

// The edges taken clockwise on the screen keep the inside of the rectangle.
void SetClipPlanes(const math::Rect& r) {
    // Corners in the order top-left, top-right, bottom-right, bottom-left, which is clockwise with
    // y pointing down.
    const math::Vector2 corners[4] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int i = 0; i < 4; ++i) {
        // Plane i runs through edge i, so planes 0 to 3 are the top, right, bottom and left edges.
        const math::Plane edge(corners[i], corners[(i + 1) % 4]);
        const GLdouble plane[4] = {edge.a, edge.b, edge.c, edge.d};
        glClipPlane(GL_CLIP_PLANE0 + i, plane);
    }
}

void EnableClipPlanes(bool enabled) {
    for (int i = 0; i < 4; ++i) {
        if (enabled) {
            glEnable(GL_CLIP_PLANE0 + i);
        } else {
            glDisable(GL_CLIP_PLANE0 + i);
        }
    }
}

// The first "major.minor" of a version text, compared with 2.1.
bool IsAtLeastVersion21(const char* version) {
    int major = 0;
    int minor = 0;
    // False for a null text or one that does not start with two numbers; "2.1.0" reads 2 and 1 and
    // passes, while "1.5" fails.
    if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
        return false;
    }
    return major > 2 || (major == 2 && minor >= 1);
}

const char* GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString can return null; an empty text keeps the log's %s away from it.
    return text == nullptr ? "" : text;
}

}  // namespace

RenderGL::~RenderGL() {
    // Stops texture-change notifications from reaching this object.
    if (context_ != nullptr) {
        SetTextureChangeListenerGL(nullptr, nullptr);
    }
    // The registry's region textures give their regions back to the pages
    // before the pages go, and the pages' textures go while their context
    // still exists.
    if (TextureManager::Exists()) {
        TextureManager::Instance()->Clear();
    }
    pages_.clear();
    if (cursor_ != nullptr) {
        SDL_FreeCursor(cursor_);
    }
    texture_copy_.reset();
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
}

// Asks for a double-buffered 2.1 context with 8 bits per colour channel and the format's depth and
// stencil sizes; SDL applies these to the next window it creates.
void RenderGL::SetWindowAttributes(DepthStencil depth_stencil) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    const DepthStencilBits bits = BitsOf(depth_stencil);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

SDL_Window* RenderGL::CreateWindow(const std::string& title, int width, int height, uint32_t flags,
                                   DepthStencil* chosen) {
    SDL_Window* window = nullptr;
    // The callback makes a window with each candidate's attributes and reports whether that
    // worked; chosen is left untouched when no format comes back.
    const std::optional<DepthStencil> format = ChooseDepthStencil([&](DepthStencil candidate) {
        SetWindowAttributes(candidate);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags | SDL_WINDOW_OPENGL);
        return window != nullptr;
    });
    if (format) {
        *chosen = *format;
    }
    return window;
}

void RenderGL::SetWindowMinimized(bool minimized) {
    minimized_ = minimized;
    // Minimizing in full screen marks the device lost; restoring clears only minimized_, so the
    // device then needs a reset.
    if (minimized_ && fullscreen_) {
        lost_ = true;
    }
}

bool RenderGL::Init(int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
    core::Log* log = core::Log::Instance();
    // Stored before any check; FitViewport fits this size into the window.
    back_buffer_width_ = width;
    back_buffer_height_ = height;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        log->Printf("Can't create GL interface");
        return false;
    }
    // Without a window surface there is no window, so context creation further down fails.
    auto* surface =
        dynamic_cast<IWindowSurface*>(platform::Platform::Instance()->GetImplementation());
    window_ = surface == nullptr ? nullptr : surface->GetWindow();
    const DepthStencil depth_stencil =
        surface == nullptr ? DepthStencil::D24S8 : surface->GetDepthStencil();

    // Display 0 is used without a window or when SDL returns a negative index.
    int display = window_ == nullptr ? 0 : SDL_GetWindowDisplayIndex(window_);
    display = display < 0 ? 0 : display;
    SDL_DisplayMode desktop{};
    // A windowed Init stops here because its mode is the desktop's; full screen goes on and picks
    // its format from the mode list.
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0 || desktop.format == 0) {
        log->Printf("Can't determine desktop video mode");
        if (!fullscreen) {
            return false;
        }
    }
    log->Printf("Desktop Mode: %d x %d x %s\n", desktop.w, desktop.h, FormatName(desktop.format));

    // Full screen covers the desktop without changing its mode, so a missing
    // mode of the requested size is only worth a line in the log.
    const std::vector<DisplayMode> modes = ListDisplayModes(display);
    uint32_t fullscreen_format = ChooseFullscreenFormat(modes, width, height, bpp);
    if (fullscreen_format == 0) {
        log->Printf("Can't find appropriate full screen video mode");
        // With no match, the last listed mode's format is used, or the desktop's when the list is
        // empty; it only decides the log lines.
        fullscreen_format = modes.empty() ? desktop.format : modes.back().format;
    }
    // A 16-bit mode says which buffer it got; a deeper one only when it
    // could not get the best.
    const uint32_t mode_format = fullscreen ? fullscreen_format : desktop.format;
    if (FormatRank(mode_format) <= 3 || depth_stencil != DepthStencil::D24S8) {
        log->Printf("%s", DepthStencilLogLine(depth_stencil));
    }

    context_ = window_ == nullptr ? nullptr : SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        log->Printf("Can't create GL device");
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    KeepGraphicsDriverLoaded();
    // From here, texture changes call ForgetTextureBinding on this object.
    SetTextureChangeListenerGL(&RenderGL::ForgetTextureBinding, this);
    // Frames are paced by the game loop, not by the display's retrace.
    SDL_GL_SetSwapInterval(0);
    LogAdapter();

    int red_bits = 0;
    int green_bits = 0;
    int blue_bits = 0;
    SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &red_bits);
    SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &green_bits);
    SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &blue_bits);
    // Set from what the context actually got, whatever was asked.
    true_colour_ = red_bits == 8 && green_bits == 8 && blue_bits == 8;
    texture_copy_ = std::make_unique<TextureCopyGL>();

    int stencil_bits = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil_bits);
    // Stencil is used only when the format has one and the context reports stencil bits; a format
    // that promised one and got none is logged as having no buffer.
    has_stencil_ = HasStencil(depth_stencil) && stencil_bits > 0;
    if (HasStencil(depth_stencil) && !has_stencil_) {
        log->Printf("%s", DepthStencilLogLine(DepthStencil::None));
    }

    fullscreen_ = fullscreen;
    if (fullscreen) {
        ApplyWindowMode(true);
    }
    log->Printf("Mode: %d x %d x %s\n", width, height,
                FormatName(fullscreen ? fullscreen_format : desktop.format));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    // Quads keep the triangles whose corners run clockwise on the screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Vertex, colour and texture-coordinate arrays stay enabled for drawing, and GL_MODULATE
    // multiplies texture colour by vertex colour.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    FitViewport();
    return true;
}

void RenderGL::LogAdapter() const {
    core::Log* log = core::Log::Instance();
    log->Printf("GL Driver: %s", GlText(GL_VENDOR));
    log->Printf("Description: %s", GlText(GL_RENDERER));
    const char* version = GlText(GL_VERSION);
    log->Printf("Version: %s", version);
    // A version below 2.1, or an unreadable one, is only logged; Init still succeeds.
    if (!IsAtLeastVersion21(version)) {
        log->Printf("Error: Can't get device caps");
    }
}

RenderGL::DeviceState RenderGL::TestCooperativeLevel() const {
    if (!lost_) {
        return DeviceState::Ready;
    }
    // Reset refuses the Lost state, so a device lost while minimized in full screen waits for the
    // window to be restored; any other loss needs a reset.
    return minimized_ && fullscreen_ ? DeviceState::Lost : DeviceState::NeedsReset;
}

bool RenderGL::Reset() {
    // On success, clears the lost flag and fits the viewport to the window.
    if (TestCooperativeLevel() == DeviceState::Lost || SDL_GL_MakeCurrent(window_, context_) != 0) {
        return false;
    }
    lost_ = false;
    FitViewport();
    return true;
}

void RenderGL::ResetDevice() {
    if (context_ == nullptr) {
        return;
    }
    core::Log* log = core::Log::Instance();
    if (TestCooperativeLevel() == DeviceState::Lost) {
        log->Printf("GL device lost");
    }
    log->Printf("Resetting GL device");
    if (!Reset()) {
        log->Printf("Can't reset GL device");
    }
    // The projection is sent again from the last SetOrtho size, whether or not the reset worked.
    SetOrtho(ortho_width_, ortho_height_);
}

void RenderGL::ForceReset() {
    if (context_ == nullptr) {
        return;
    }
    core::Log::Instance()->Printf("Restting GL device");
    Reset();
    SetOrtho(ortho_width_, ortho_height_);
}

// Nothing to do here: BeginScene reads the drawable size every frame.
bool RenderGL::SetVideoMode(int32_t, int32_t, int32_t, bool) {
    return true;
}

bool RenderGL::Resize(int32_t, int32_t) {
    return true;
}

bool RenderGL::ApplyWindowMode(bool fullscreen) {
    // Desktop full screen covers the display with the window and keeps the display's mode.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        core::Log::Instance()->Printf("Can't switch the window to %s: %s",
                                      fullscreen ? "full screen" : "windowed", SDL_GetError());
        return false;
    }
    return true;
}

bool RenderGL::SetFullscreen(bool fullscreen) {
    // The flag changes even when the switch fails, and the device is reset either way; without a
    // window the switch counts as done.
    fullscreen_ = fullscreen;
    const bool switched = window_ == nullptr || ApplyWindowMode(fullscreen);
    ResetDevice();
    return switched;
}

void RenderGL::FitViewport() {
    int drawable_width = 0;
    int drawable_height = 0;
    SDL_GL_GetDrawableSize(window_, &drawable_width, &drawable_height);
    const Viewport viewport =
        LetterboxViewport(drawable_width, drawable_height, back_buffer_width_, back_buffer_height_);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Records whether the viewport covers the whole drawable, and then whether it is also exactly
    // the back buffer size, drawn one to one.
    viewport_fills_window_ = viewport.x == 0 && viewport.y == 0 &&
                             viewport.width == drawable_width &&
                             viewport.height == drawable_height;
    viewport_unscaled_ = viewport_fills_window_ && viewport.width == back_buffer_width_ &&
                         viewport.height == back_buffer_height_;
}

void RenderGL::BeginScene() {
    // Cleared first, so every early return leaves the frame unstarted and EndScene neither flushes
    // nor swaps.
    in_scene_ = false;
    if (context_ == nullptr) {
        return;
    }
    switch (TestCooperativeLevel()) {
        case DeviceState::Lost:
            return;
        case DeviceState::NeedsReset:
            // A failed reset skips the frame after a short pause; a successful one sets the
            // projection again before drawing.
            if (!Reset()) {
                os::SleepMilliseconds(kFailedResetPauseMs);
                return;
            }
            SetOrtho(ortho_width_, ortho_height_);
            core::Log::Instance()->Printf("device->Reset done from within BeginScene");
            break;
        case DeviceState::Ready:
            break;
    }
    // The window may have changed size since the last frame (full screen
    // switches, desktop changes).
    FitViewport();
    in_scene_ = true;
    clear_pending_ = false;

    // Fully transparent pixels are dropped until the first rectangle, triangle
    // or quad of the frame.
    alpha_test_ = true;
    glEnable(GL_ALPHA_TEST);
    // Alpha of 1/255 and above passes, so only alpha 0 is discarded.
    glAlphaFunc(GL_GEQUAL, 1.0f / 255.0f);
    SetBlendMode(BlendMode::Alpha);
    // Each frame starts with alpha blending and point filtering, whatever the last frame left.
    SetFiltering(FilterMode::Point);
}

void RenderGL::EndScene() {
    if (context_ != nullptr && in_scene_) {
        FlushDraws();
        SDL_GL_SwapWindow(window_);
    }
    in_scene_ = false;
}

void RenderGL::Clear() {
    if (context_ == nullptr) {
        return;
    }
    // Batched draws go out first, so they come before the clear.
    SendBatch();
    // Within a frame the clear waits for the first draw, which may cover
    // every pixel opaquely and make it needless.
    clear_pending_ = true;
    if (!in_scene_) {
        // Outside a frame there is no first draw to wait for, so the clear happens now.
        ResolveClear();
    }
}

void RenderGL::ResolveClear() {
    if (!clear_pending_) {
        return;
    }
    clear_pending_ = false;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderGL::SetOrtho(float width, float height) {
    ortho_width_ = width;
    ortho_height_ = height;
    // Only the tops return to identity; pushed copies stay.
    world_.Set(math::Matrix4::Identity);
    view_.Set(math::Matrix4::Identity);
    if (context_ != nullptr) {
        SendBatch();
        // Without a context, only the sizes, stack tops and clip rectangle change.
        LoadMatrix(GL_PROJECTION, OrthoProjection(width, height));
        glDisable(GL_DEPTH_TEST);
    }
    // Clips to the whole logical screen, mapped through the world matrix that is now identity.
    SetClipRect(math::Rect(0.0f, 0.0f, width, height));
}

void RenderGL::UploadTransforms() {
    if (context_ == nullptr) {
        return;
    }
    // Vertices already batched belong to the old transform, so they go out first.
    SendBatch();
    // Clip planes are given in the space after the world matrix: the library
    // carries them through the modelview matrix in force when they are set,
    // so they are set under the view matrix alone.
    LoadMatrix(GL_MODELVIEW, view_.Top());
    SetClipPlanes(clip_rect_);
    EnableClipPlanes(clipping_);
    LoadMatrix(GL_MODELVIEW, view_.Top() * world_.Top());
}

void RenderGL::PushWorld() {
    world_.Push();
}

void RenderGL::PopWorld() {
    // A pop with nothing pushed keeps the top and uploads nothing; PopView follows the same rule.
    if (world_.Pop()) {
        UploadTransforms();
    }
}

void RenderGL::SetWorld(const math::Matrix4& m) {
    world_.Set(m);
    UploadTransforms();
}

void RenderGL::MultiplyWorld(const math::Matrix4& m) {
    world_.Multiply(m);
    UploadTransforms();
}

void RenderGL::PushView() {
    view_.Push();
}

void RenderGL::PopView() {
    if (view_.Pop()) {
        UploadTransforms();
    }
}

void RenderGL::SetView(const math::Matrix4& m) {
    view_.Set(m);
    UploadTransforms();
}

void RenderGL::MultiplyView(const math::Matrix4& m) {
    view_.Multiply(m);
    UploadTransforms();
}

void RenderGL::SetBlendMode(BlendMode mode) {
    // blend_mode_ holds the mode asked for and blend_rule_ the one in force; they differ after an
    // unknown mode or a call without a context.
    blend_mode_ = mode;
    if (context_ == nullptr) {
        return;
    }
    SendBatch();
    // Each mode, even one that is only remembered, sets the texture environment back to modulate.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    GLenum source = GL_ONE;
    GLenum target = GL_ZERO;
    switch (mode) {
        case BlendMode::None:
            blend_rule_ = mode;
            blend_off_for_opaque_ = false;
            glDisable(GL_BLEND);
            return;
        case BlendMode::Alpha:
            source = GL_SRC_ALPHA;
            target = GL_ONE_MINUS_SRC_ALPHA;
            break;
        case BlendMode::AlphaAdditive:
            source = GL_SRC_ALPHA;
            target = GL_ONE;
            break;
        case BlendMode::KeepTarget:
            source = GL_ZERO;
            target = GL_ONE;
            break;
        case BlendMode::Replace:
            source = GL_ONE;
            target = GL_ZERO;
            break;
        case BlendMode::Multiply:
            // The target is scaled by the source colour, and source alpha plays no part.
            source = GL_DST_COLOR;
            target = GL_ZERO;
            break;
        case BlendMode::Additive:
            source = GL_ONE;
            target = GL_ONE;
            break;
        default:
            // Remembered only; the rule in force stays, blending on if it was.
            RestoreBlending();
            return;
    }
    blend_rule_ = mode;
    blend_off_for_opaque_ = false;
    glEnable(GL_BLEND);
    glBlendFunc(source, target);
}

void RenderGL::SetClipRect(const math::Rect& rect) {
    // The two corners go through the current world matrix and form an axis-aligned rectangle; for
    // example, under a translation by (10, 0), a rectangle from 0 to 100 becomes 10 to 110.
    const math::Vector3 a = world_.Top().Transform3(math::Vector2(rect.left, rect.top));
    const math::Vector3 b = world_.Top().Transform3(math::Vector2(rect.right, rect.bottom));
    clip_rect_ = math::Rect(math::Vector2(a.x, a.y), math::Vector2(b.x, b.y));
    clipping_ = true;
    UploadTransforms();
}

void RenderGL::DisableClip() {
    clipping_ = false;
    UploadTransforms();
}

void RenderGL::PushClip() {
    // Saves only the rectangle, not whether clipping is on.
    clip_stack_.push_back(clip_rect_);
}

void RenderGL::PopClip() {
    if (clip_stack_.empty()) {
        return;
    }
    clip_rect_ = clip_stack_.back();
    clip_stack_.pop_back();
    // Popping always switches clipping on, even if it was off at the push.
    clipping_ = true;
    UploadTransforms();
}

}  // namespace render
