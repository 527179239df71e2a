#include "platform_sdl/platform_sdl.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/platform.h"
#include "platform_sdl/x11_window.h"
#include "render/image_bytes.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "support/log_capture.h"
#include "support/recording_render.h"
#include "support/scoped_env.h"
#include "support/sparse_file.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"
#include "x_window_icon.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A PlatformSDL installed in the platform front end, with a recording render
// device, on a private X server of the given screen size. The platform goes
// before the server does, so that SDL never talks to a vanished display.
class PlatformSdlTest : public testing::Test {
protected:
    explicit PlatformSdlTest(const char* screen = "1024x768x24") : display_(screen) {}

    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        device_.init_result = true;
        device_.fullscreen_result = true;
        render::Render::Instance()->SetImplementation(&device_);
        platform::Platform::Destroy();
        platform_ = new platform::PlatformSDL;
        platform::Platform::Instance()->SetImplementation(platform_);
    }

    void TearDown() override {
        platform::Platform::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }

    void OpenWindow() { platform_->Init(800, 600, 32, false, "Quillmere"); }

    testsupport::XvfbDisplay display_;
    testsupport::LogCapture log_;
    testsupport::RecordingRender device_;
    platform::PlatformSDL* platform_ = nullptr;
};

TEST_F(PlatformSdlTest, OpensAWindowedFrameWithItsTitleAndSize) {
    OpenWindow();
    SDL_Window* window = platform_->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Quillmere");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_FALSE(platform_->IsFullscreen());
    EXPECT_TRUE(platform_->IsWindowedAllowed());
    EXPECT_TRUE(Contains(log_.Lines(), "Dektop size: 1024x768"));
    EXPECT_TRUE(Contains(device_.calls, "Init 800 600 32 0"));

    platform_->SetTitle("Paused");
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Paused");
}

// What begins alongside the window may start SDL's audio, which needs the
// event queue that video starts, and may read the environment, which the
// rasterizer's thread count is written to.
TEST_F(PlatformSdlTest, WorkBegunAlongsideTheWindowRunsOnceVideoIsUpAndBeforeTheWindow) {
    const testsupport::ScopedEnv threads_unset("LP_NUM_THREADS", nullptr);
    int runs = 0;
    bool video_up = false;
    bool window_made = true;
    std::string threads_seen = "unset";
    platform_->BeginAlongsideWindow([&] {
        ++runs;
        video_up = SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0;
        window_made = platform_->GetWindow() != nullptr;
        const char* threads = std::getenv("LP_NUM_THREADS");
        threads_seen = threads == nullptr ? "unset" : threads;
    });
    OpenWindow();
    ASSERT_NE(platform_->GetWindow(), nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(video_up);
    EXPECT_FALSE(window_made);
    const char* threads = std::getenv("LP_NUM_THREADS");
    EXPECT_EQ(threads_seen, threads == nullptr ? "unset" : threads);
}

TEST_F(PlatformSdlTest, FullScreenAndBackRestoresTheWindowWhereItWas) {
    OpenWindow();
    SDL_Window* window = platform_->GetWindow();
    SDL_SetWindowPosition(window, 50, 60);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    ASSERT_EQ(x, 50);

    platform_->SetFullscreen(true);
    EXPECT_TRUE(platform_->IsFullscreen());
    platform_->SetFullscreen(true);  // already there: nothing more
    platform_->SetFullscreen(false);
    EXPECT_FALSE(platform_->IsFullscreen());
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(std::count(device_.calls.begin(), device_.calls.end(), "SetFullscreen 1"), 1);
    EXPECT_EQ(std::count(device_.calls.begin(), device_.calls.end(), "SetFullscreen 0"), 1);
}

TEST_F(PlatformSdlTest, TheIconIsReadFromAPngAndAFileThatIsNoneIsLeftOutUnreported) {
    testsupport::TempDir dir;
    dir.Write("qm.png", rendertest::PngBytes(2, 1, {0xFF102030u, 0x80FFFFFFu}));
    dir.Write("broken.png", "not an image");
    OpenWindow();
    const size_t lines = log_.Lines().size();

    platform_->SetIcon(dir.File("qm.png"));
    const std::vector<unsigned long> icon = platformtest::GetXWindowIcon(platform_->GetWindow());
    ASSERT_EQ(icon.size(), 4u);
    EXPECT_EQ(icon[0], 2u);
    EXPECT_EQ(icon[1], 1u);
    EXPECT_EQ(icon[2], 0xFF102030u);
    EXPECT_EQ(icon[3], 0x80FFFFFFu);

    for (const char* name : {"broken.png", "missing.png"}) {
        platform_->SetIcon(dir.File(name));
    }
    EXPECT_EQ(platformtest::GetXWindowIcon(platform_->GetWindow()), icon);
    EXPECT_EQ(log_.Lines().size(), lines);
}

// Decoding such a picture took gigabytes, and the window manager's property
// could not carry one of 2048 a side: it is left out before it is decoded,
// with nothing logged, as an icon that does not load is. The largest icon
// shows, also padded with zeros to two billion bytes (sparse on disk), which
// is read only as far as an icon can need.
TEST_F(PlatformSdlTest, AnIconOfMoreThan256TexelsASideIsLeftOutUnreported) {
    testsupport::TempDir dir;
    dir.Write("bomb.png", rendertest::PngDeclaring(16000, 16000));
    dir.Write("large.png", rendertest::PngBytes(2048, 2048, std::vector<uint32_t>(2048 * 2048)));
    dir.Write("tall.png", rendertest::PngBytes(1, 257, std::vector<uint32_t>(257)));
    const std::string largest = rendertest::PngBytes(256, 256, std::vector<uint32_t>(256 * 256));
    dir.Write("largest.png", largest);
    dir.Write("padded.png", largest);
    std::vector<std::string> shown{"largest.png"};
    if (testsupport::MakeSparse(dir.File("padded.png"), 2000000000)) {
        shown.push_back("padded.png");  // where the file system keeps sparse files
    }
    OpenWindow();
    const size_t lines = log_.Lines().size();

    for (const char* name : {"bomb.png", "large.png", "tall.png"}) {
        platform_->SetIcon(dir.File(name));
        EXPECT_TRUE(platformtest::GetXWindowIcon(platform_->GetWindow()).empty()) << name;
    }
    for (const std::string& name : shown) {
        platform_->SetIcon(dir.File(name));
        const std::vector<unsigned long> icon =
            platformtest::GetXWindowIcon(platform_->GetWindow());
        ASSERT_GE(icon.size(), 2u) << name;
        EXPECT_EQ(icon[0], 256u);
        EXPECT_EQ(icon[1], 256u);
    }
    EXPECT_EQ(log_.Lines().size(), lines);
}

// The same platform drawing through the GL device, on an X server without a
// window manager, where nobody carries out a request for full screen.
class PlatformSdlGlTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.IsRunning()) << display_.Error();
        render::Render::Instance()->SetImplementation(&device_);
        platform::Platform::Destroy();
        platform_ = new platform::PlatformSDL;
        platform::Platform::Instance()->SetImplementation(platform_);
        platform_->Init(800, 600, 32, false, "Quillmere");
        device_.SetOrtho(800.0f, 600.0f);
    }

    void TearDown() override {
        platform::Platform::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }

    // The window as the X server has it, and the picture drawn into it: a
    // green frame over the whole logical screen, read back before it is
    // presented. Every corner of the window shows it, and the window's
    // corners are the frame's corners to the pointer.
    void ExpectFrameFillsTheWindow(int width, int height) {
        SDL_Window* window = platform_->GetWindow();
        int real_width = 0;
        int real_height = 0;
        ASSERT_TRUE(platform::RealWindowSize(window, &real_width, &real_height));
        EXPECT_EQ(real_width, width);
        EXPECT_EQ(real_height, height);

        device_.BeginScene();
        ASSERT_TRUE(device_.IsInScene());
        device_.Clear();
        glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_QUADS);
        glVertex2f(0.0f, 0.0f);
        glVertex2f(800.0f, 0.0f);
        glVertex2f(800.0f, 600.0f);
        glVertex2f(0.0f, 600.0f);
        glEnd();
        std::vector<unsigned char> rgba(static_cast<size_t>(real_width * real_height) * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, real_width, real_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        device_.EndScene();
        for (const auto& [x, y] : {std::pair<int, int>{1, 1}, {real_width - 2, 1},
                                   {1, real_height - 2}, {real_width - 2, real_height - 2}}) {
            const size_t at = (static_cast<size_t>(y) * real_width + x) * 4;
            EXPECT_EQ(rgba[at + 1], 255) << "no frame at " << x << ", " << y;
        }
        int x = 0;
        int y = 0;
        platform_->WindowToLogical(real_width - 1, real_height - 1, &x, &y);
        EXPECT_EQ(x, 799);
        EXPECT_EQ(y, 599);
    }

    testsupport::XvfbDisplay display_;
    render::RenderGL device_;
    platform::PlatformSDL* platform_ = nullptr;
};

TEST_F(PlatformSdlGlTest, FullScreenAndBackWithoutAWindowManagerKeepsThePictureOnTheWindow) {
    ASSERT_NO_FATAL_FAILURE(ExpectFrameFillsTheWindow(800, 600));
    platform_->SetFullscreen(true);
    EXPECT_TRUE(platform_->IsFullscreen());
    ASSERT_NO_FATAL_FAILURE(ExpectFrameFillsTheWindow(1024, 768));
    platform_->SetFullscreen(false);
    ASSERT_NO_FATAL_FAILURE(ExpectFrameFillsTheWindow(800, 600));
}

// On this 1024 x 768 desktop full screen shows 1.64 frames' worth of pixels.
TEST_F(PlatformSdlTest, TheSoftwareRasterizerGetsThreadsForTheModeTheGameStartsIn) {
    struct Case {
        bool fullscreen;
        const char* threads;
    };
    for (const Case& c : {Case{false, "0"}, Case{true, "2"}}) {
        const testsupport::ScopedEnv unset("LP_NUM_THREADS", nullptr);
        platform::Platform::Destroy();
        platform_ = new platform::PlatformSDL;
        platform::Platform::Instance()->SetImplementation(platform_);
        platform_->Init(800, 600, 32, c.fullscreen, "Quillmere");
        const char* chosen = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(chosen, nullptr);
        EXPECT_STREQ(chosen, c.threads) << (c.fullscreen ? "full screen" : "window");
    }
}

class SmallDesktopTest : public PlatformSdlTest {
protected:
    SmallDesktopTest() : PlatformSdlTest("800x600x24") {}
};

TEST_F(SmallDesktopTest, FrameThatDoesNotFitOpensFullScreenForGood) {
    OpenWindow();
    EXPECT_TRUE(Contains(log_.Lines(), "Dektop too small, disabling windowed mode"));
    EXPECT_TRUE(platform_->IsFullscreen());
    EXPECT_TRUE(Contains(device_.calls, "Init 800 600 32 1"));

    platform_->SetFullscreen(false);
    EXPECT_TRUE(platform_->IsFullscreen());
    EXPECT_FALSE(Contains(device_.calls, "SetFullscreen 0"));
}

// Writes down, after each step, what the run loop has recorded so far.
class ProbeApplication : public platform::Application {
public:
    void Step() override {
        const platform::InputState& input =
            platform::Platform::Instance()->GetImplementation()->Input();
        std::string typed;
        for (std::queue<char> copy = input.typed_chars; !copy.empty(); copy.pop()) {
            typed += copy.front();
        }
        passes.push_back(std::string(input.key_down[37] ? "left " : "") +
                         (input.button_down[platform::kLeftButton] ? "button " : "") +
                         "typed:" + typed);
        if (passes.size() > 200) {
            Stop();
        }
    }
    void Quit() override {
        passes.push_back("Quit");
        Stop();
    }
    void OnActivate() override { passes.push_back("OnActivate"); }
    void OnDeactivate() override { passes.push_back("OnDeactivate"); }

    std::vector<std::string> passes;
};

void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event WindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    return event;
}

TEST_F(PlatformSdlTest, PushedEventsArriveAsKeysCharactersButtonsAndActivation) {
    OpenWindow();
    platform_->Input().record_buttons = true;
    SDL_Window* window = platform_->GetWindow();
    // Whatever the server sent about the new window is not part of the script.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(window);
    key.key.keysym.sym = SDLK_LEFT;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(window);
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xC3\xA9!");
    Push(text);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.windowID = SDL_GetWindowID(window);
    button.button.button = SDL_BUTTON_LEFT;
    Push(button);
    Push(WindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(WindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST));
    key.type = SDL_KEYUP;
    Push(key);
    Push(WindowEvent(window, SDL_WINDOWEVENT_CLOSE));

    ProbeApplication application;
    platform_->Run(&application);

    // One event per pass; the text gives one character per pass.
    const std::vector<std::string> expected = {
        "left typed:",        "left typed:\xE9",
        "left typed:\xE9!",   "left button typed:\xE9!",
        "OnActivate",         "left button typed:\xE9!",
        "OnDeactivate",       "left button typed:\xE9!",
        "button typed:\xE9!", "Quit",
        "button typed:\xE9!",
    };
    EXPECT_EQ(application.passes, expected);
}

// Draws nothing, and writes down whether the device let each frame begin.
class FrameProbe : public platform::Application {
public:
    void Step() override {
        render::IRender* device = render::Render::Instance()->GetImplementation();
        device->BeginScene();
        drawn.push_back(device->IsInScene());
        if (device->IsInScene()) {
            device->EndScene();
        }
        if (drawn.size() > 200) {
            Stop();
        }
    }

    std::vector<bool> drawn;
};

TEST_F(PlatformSdlTest, MinimizedFullScreenWindowSkipsFramesUntilRestored) {
    auto gl = std::make_unique<render::RenderGL>();
    render::Render::Instance()->SetImplementation(gl.get());
    platform_->Init(800, 600, 32, true, "Quillmere");
    SDL_Window* window = platform_->GetWindow();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Push(WindowEvent(window, SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowEvent(window, SDL_WINDOWEVENT_MOVED));
    Push(WindowEvent(window, SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(window, SDL_WINDOWEVENT_CLOSE));

    FrameProbe application;
    platform_->Run(&application);
    EXPECT_EQ(application.drawn, (std::vector<bool>{false, false, true, true}));

    // The device goes before the window it draws on.
    render::Render::Instance()->SetImplementation(&device_);
    gl.reset();
}

}  // namespace
