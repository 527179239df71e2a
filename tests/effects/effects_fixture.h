#pragma once

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio/idevice.h"
#include "core/ptr.h"
#include "effects/effect.h"
#include "input/imouse.h"
#include "math/color.h"
#include "math/vector2.h"
#include "math/vector3.h"
#include "render/ivertex_buffer.h"
#include "support/memory_vertex_buffer.h"
#include "support/recording_render.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"

namespace effectstest {

using testsupport::MemoryVertexBuffer;

// Alive while the test says so, and while active when it follows the flag;
// writes down what happens to it.
class Probe : public effects::Effect {
public:
    Probe(std::string probe_name, std::vector<std::string>& log)
        : name(std::move(probe_name)), log_(log) {}
    void UpdateAt(uint32_t now) override {
        log_.push_back(name + " update " + std::to_string(now));
    }
    void Draw() override { log_.push_back(name + " draw"); }
    bool IsAlive() const override { return alive && (!follows_active || active_); }
    bool IsSound() const override { return sound; }
    void OnStart() override { log_.push_back(name + " start"); }

    std::string name;
    bool alive = true;
    bool follows_active = false;
    bool sound = false;

private:
    std::vector<std::string>& log_;
};

// The recording device, with vertex buffers that keep their vertices.
// Tiles are written down with their colour as well.
class BufferRecordingRender : public testsupport::RecordingRender {
public:
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;

    std::vector<math::Color> tile_colours;
};

// A sample that remembers the bytes of its file, so records name the file.
struct FakeSample : audio::ISample {
    explicit FakeSample(std::string from) : bytes(std::move(from)) {}
    std::string bytes;
};

// Writes down plays, stops and volume changes; channels play until the test
// says they ended.
class RecordingAudio : public audio::IDevice {
public:
    explicit RecordingAudio(std::vector<std::string>& calls, std::vector<int32_t>& playing)
        : calls_(calls), playing_(playing) {}

    void SetVolume(float) override {}
    float GetVolume() override { return 1.0f; }
    void SetSampleVolume(float) override {}
    float GetSampleVolume() override { return 1.0f; }
    void SetStreamVolume(float) override {}
    float GetStreamVolume() override { return 1.0f; }
    void SetMusicVolume(float) override {}
    float GetMusicVolume() override { return 1.0f; }
    void Update() override {}
    core::ptr<audio::ISample> LoadSample(const core::ptr<io::IStream>& bytes) override;
    core::ptr<audio::IStream> LoadStream(const core::ptr<io::IStream>&) override { return {}; }
    core::ptr<audio::IMusic> LoadMusic(const core::ptr<io::IStream>&) override { return {}; }
    int32_t PlaySample(const core::ptr<audio::ISample>& sample, float volume, bool loop) override;
    void StopChannel(int32_t channel) override;
    void SetChannelVolume(int32_t channel, float volume) override;
    bool IsChannelPlaying(int32_t channel) override;
    bool PlayStream(const core::ptr<audio::IStream>&, bool) override { return false; }
    void StopStream(const core::ptr<audio::IStream>&) override {}
    bool PlayMusic(const core::ptr<audio::IMusic>&, bool) override { return false; }
    void StopMusic(const core::ptr<audio::IMusic>&) override {}
    void Pause(bool) override {}

private:
    std::vector<std::string>& calls_;
    std::vector<int32_t>& playing_;
    int32_t next_channel_ = 0;
};

// A pointer the test places; install it in input::Mouse, which owns it.
class FakeMouse : public input::IMouse {
public:
    void Update() override {}
    int32_t GetX() override { return static_cast<int32_t>(position.x); }
    int32_t GetY() override { return static_cast<int32_t>(position.y); }
    math::Vector2 GetPosition() override { return position; }
    bool IsButtonDown(int32_t) override { return false; }
    void SetPosition(int32_t x, int32_t y) override {
        position = math::Vector2(static_cast<float>(x), static_cast<float>(y));
    }
    math::Vector2 position;
};

// Every effect kind registered, the recording device installed, files read
// from a temporary folder, and the game time and system timer set by the test.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest();
    ~EffectsTest() override;

    // A root loaded from "effects/test.xml" holding the given XML text.
    core::ptr<effects::Effect> LoadEffect(const std::string& body);
    // An element parsed from the text, kept alive by the fixture.
    const TiXmlElement* Element(const std::string& xml);
    // The game time and the system timer both at t.
    void SetTime(uint32_t t);
    // Installs the recording audio device.
    void UseRecordingAudio();

    testsupport::TempDir dir_;
    testsupport::ScriptedTicks ticks_{1000};
    BufferRecordingRender renderer_;
    std::vector<std::string> audio_calls_;
    std::vector<int32_t> playing_;

private:
    std::vector<core::ptr<TiXmlDocument>> documents_;
    int file_count_ = 0;
};

}  // namespace effectstest
