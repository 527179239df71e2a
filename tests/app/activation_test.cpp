#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "audio/device.h"
#include "platform/platform.h"
#include "platform/run_loop.h"
#include "render/render.h"
#include "recording_sound.h"

namespace {

using platform::SystemEvent;

// What one moment of the session does before the game settles: an event from
// the system or the player, or quiet time passing.
struct Moment {
    const char* what;
    SystemEvent::Kind event;
    uint32_t quiet_ms;
    // What follows: the frame interval slept, what the sound device heard,
    // the handler that ran.
    uint32_t interval;
    std::vector<std::string> sound;
    std::vector<std::string> handlers;
};

// Each moment gets three passes of the run loop: its own, one in which the
// idle rule sees the time that passed, and one whose sleep shows the frame
// interval in force.
class MomentEvents : public platform::EventSource {
public:
    bool PollEvent(SystemEvent* event) override {
        const int pass = passes++;
        if (on_pass) {
            on_pass(pass);
        }
        if (pass % 3 != 0 || pending.kind == SystemEvent::kNone) {
            return false;
        }
        *event = pending;
        pending = SystemEvent();
        return true;
    }

    int passes = 0;
    SystemEvent pending;
    std::function<void(int)> on_pass;
};

class ActivationTest : public apptest::AppTest {};

TEST_F(ActivationTest, FocusAndIdleSwitchTheFrameRateTheSoundAndTheHandlers) {
    const Moment moments[] = {
        {"running", SystemEvent::kNone, 0, 10, {}, {}},
        {"focus lost", SystemEvent::kDeactivate, 0, 66, {"pause"}, {"on_deactivate"}},
        {"focus lost again", SystemEvent::kDeactivate, 0, 66, {}, {}},
        {"focus back", SystemEvent::kActivate, 0, 10, {"resume"}, {"on_activate"}},
        // The frames' own sleeps count as quiet time too.
        {"quiet for 49900 ms", SystemEvent::kNone, 49900, 10, {}, {}},
        {"quiet for 100 ms more", SystemEvent::kNone, 100, 66, {"pause"}, {"on_deactivate"}},
        {"first key after idle", SystemEvent::kKeyDown, 0, 10, {"resume"}, {"on_activate"}},
        {"next key", SystemEvent::kKeyUp, 0, 10, {}, {}},
        {"idle again", SystemEvent::kNone, 50000, 66, {"pause"}, {"on_deactivate"}},
        {"first click after idle", SystemEvent::kButtonDown, 0, 10, {"resume"}, {"on_activate"}},
        {"idle once more", SystemEvent::kNone, 50000, 66, {"pause"}, {"on_deactivate"}},
        {"first character after idle", SystemEvent::kCharacter, 0, 10, {"resume"}, {"on_activate"}},
    };
    std::vector<std::string> sound;
    MomentEvents events;
    size_t sleeps_before = 0;
    size_t lines_before = 0;
    events.on_pass = [&](int pass) {
        const size_t moment = static_cast<size_t>(pass / 3);
        if (pass == 0) {
            audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(sound));
            lines_before = Reported().size();
        } else if (pass % 3 == 0) {
            // The moment before this one has settled.
            const Moment& done = moments[moment - 1];
            SCOPED_TRACE(done.what);
            EXPECT_EQ(platform_->sleeps.size() > sleeps_before ? platform_->sleeps.back() : 0u,
                      done.interval);
            EXPECT_EQ(sound, done.sound);
            const std::vector<std::string> reported = Reported();
            std::vector<std::string> handlers;
            std::copy_if(reported.begin() + lines_before, reported.end(),
                         std::back_inserter(handlers),
                         [](const std::string& line) { return line.rfind("on_", 0) == 0; });
            EXPECT_EQ(handlers, done.handlers);
            sound.clear();
            lines_before = reported.size();
        }
        if (moment == std::size(moments)) {
            app_->Exit();
            return;
        }
        if (pass % 3 == 0) {
            sleeps_before = platform_->sleeps.size();
            events.pending = {moments[moment].event, 'a'};
            ticks_.Advance(moments[moment].quiet_ms);
        }
    };
    platform::RunLoop loop(&platform_->Input());
    loop.Run(app_.get(), &events);
    EXPECT_EQ(events.passes, static_cast<int>(std::size(moments)) * 3 + 1);
}

TEST_F(ActivationTest, ActivationHidesTheSystemCursorAndResumesSoundAScriptMuted) {
    app_->StartUp();
    std::vector<std::string> sound;
    audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(sound));
    Eval("snd_mute");
    platform_->calls.clear();
    app_->OnDeactivate();
    EXPECT_EQ(platform_->calls, std::vector<std::string>{}) << "the cursor is left alone";
    app_->OnActivate();
    EXPECT_EQ(platform_->calls, std::vector<std::string>{"ShowCursor 0"});
    ASSERT_FALSE(sound.empty());
    EXPECT_EQ(sound.back(), "resume");
}

// A new display mode may come with a new device, a projection of the
// window's real size and the system cursor shown again. The 800 x 600
// projection goes straight to the device: the front end's logical size keeps
// its 640 x 480.
TEST_F(ActivationTest, ADisplayModeChangeKeepsTheLogicalScreenTheCursorAndTheNewDevice) {
    app_->StartUp();
    render::Render* render = render::Render::Instance();
    apptest::AppRender renewed;
    render->SetImplementation(&renewed);
    platform::Platform::Instance()->ShowCursor(true);
    platform_->calls.clear();
    renewed.calls.clear();
    app_->OnDisplayModeChanged();
    EXPECT_EQ(platform_->calls, std::vector<std::string>{"ShowCursor 0"});
    EXPECT_FALSE(platform::Platform::Instance()->IsCursorShown());
    EXPECT_EQ(renewed.calls, std::vector<std::string>{"SetOrtho 800 600"});
    EXPECT_EQ(640.0f, render->GetLogicalWidth());
    EXPECT_EQ(480.0f, render->GetLogicalHeight());
    const size_t old_calls = render_.calls.size();
    app_->Step();
    EXPECT_EQ(old_calls, render_.calls.size()) << "the old device draws nothing more";
    EXPECT_NE(std::find(renewed.calls.begin(), renewed.calls.end(), "BeginScene"),
              renewed.calls.end());
    render->SetImplementation(&render_);
}

// The frame-rate settings and the intervals they give while active and
// inactive; no sleep at all stands for no limit.
struct Limits {
    const char* settings;
    uint32_t active_interval;
    uint32_t inactive_interval;
};

class FrameLimitTest : public apptest::AppTest, public testing::WithParamInterface<Limits> {
protected:
    // The sleep of a frame that follows the previous one at once.
    uint32_t NextSleep() {
        platform_->sleeps.clear();
        app_->Step();
        return platform_->sleeps.empty() ? 0 : platform_->sleeps.back();
    }
};

TEST_P(FrameLimitTest, TheIntervalIsAThousandDividedByTheLimit) {
    Write("home/Quillmere/config.cfg", GetParam().settings);
    app_->StartUp();
    app_->Step();
    EXPECT_EQ(NextSleep(), GetParam().active_interval);
    app_->OnDeactivate();
    EXPECT_EQ(NextSleep(), GetParam().inactive_interval);
    app_->OnActivate();
    EXPECT_EQ(NextSleep(), GetParam().active_interval);
}

INSTANTIATE_TEST_SUITE_P(Settings, FrameLimitTest,
                         testing::Values(Limits{"", 10, 66},
                                         Limits{"fps_limit_active = 30\n", 33, 66},
                                         Limits{"fps_limit_inactive = 7\n", 10, 142},
                                         Limits{"fps_limit_active = 0\n", 0, 66},
                                         Limits{"fps_limit_active = 1000\n"
                                                "fps_limit_inactive = 1\n",
                                                1, 1000},
                                         Limits{"fps_limit_active = 1001\n"
                                                "fps_limit_inactive = 5000\n",
                                                0, 0}));

}  // namespace
