/*
 * Provides the shared fixture and the recording fakes used by the effects tests. The EffectsTest
 * constructor installs a recording renderer and limits loading to a scratch folder. It also
 * registers every effect kind and sets the clock to 1000. The destructor destroys each singleton,
 * so the next test starts from new instances. RecordingAudio writes play, stop and volume calls
 * into vectors the caller supplies and tracks which channels are still playing. LoadEffect and
 * Element turn XML text into effect trees and elements.
 */
#include "effects_fixture.h"

#include <tinyxml.h>

#include <algorithm>

#include "audio/device.h"
#include "audio/sample_cache.h"
#include "core/clock.h"
#include "core/context.h"
#include "effects/current_particle_system.h"
#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "effects/transform_stack.h"
#include "input/mouse.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/render.h"
#include "render/tile.h"
#include "support/loader_folder.h"

namespace effectstest {

namespace {

std::string BytesOf(const core::ptr<io::IStream>& stream) {
    if (!stream) {
        return "<none>";
    }
    std::string bytes(static_cast<size_t>(stream->GetSize()), '\0');
    stream->Read(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
}

}  // namespace

// Records the call through the base class, then returns a working memory buffer of count vertices
// for the drawing code to fill.
render::IVertexBuffer* BufferRecordingRender::CreateVertexBuffer(uint32_t count) {
    RecordingRender::CreateVertexBuffer(count);
    return new MemoryVertexBuffer(count);
}

void BufferRecordingRender::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    RecordingRender::DrawTile(rect, tile);
    // Keeps each tile's colour in draw order, so tests can compare colours without reading the
    // recorded calls.
    tile_colours.push_back(tile.color);
}

core::ptr<audio::ISample> RecordingAudio::LoadSample(const core::ptr<io::IStream>& bytes) {
    return core::ptr<audio::ISample>(new FakeSample(BytesOf(bytes)));
}

int32_t RecordingAudio::PlaySample(const core::ptr<audio::ISample>& sample, float volume,
                                   bool loop) {
    // Channels are numbered in the order of play calls, starting from next_channel_.
    const int32_t channel = next_channel_++;
    // The dynamic_cast to a reference throws std::bad_cast unless the sample came from LoadSample
    // as a FakeSample.
    calls_.push_back("play " + dynamic_cast<FakeSample&>(*sample).bytes + " " +
                     std::to_string(volume) + (loop ? " loop" : "") + " on " +
                     std::to_string(channel));
    playing_.push_back(channel);
    return channel;
}

void RecordingAudio::StopChannel(int32_t channel) {
    calls_.push_back("stop " + std::to_string(channel));
    // Removes every entry for the channel, so IsChannelPlaying answers false afterwards.
    playing_.erase(std::remove(playing_.begin(), playing_.end(), channel), playing_.end());
}

void RecordingAudio::SetChannelVolume(int32_t channel, float volume) {
    calls_.push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
}

bool RecordingAudio::IsChannelPlaying(int32_t channel) {
    return std::find(playing_.begin(), playing_.end(), channel) != playing_.end();
}

EffectsTest::EffectsTest() {
    // Destroys the clock first so that SetTime starts from a fresh clock driven by ticks_.
    core::Clock::Destroy();
    render::Render::Instance()->SetImplementation(&renderer_);
    testsupport::LoadOnlyFrom(dir_.Path());
    audio::SampleCache::Instance()->SetFolder("sfx/");
    effects::RegisterEffects();
    SetTime(1000);
}

EffectsTest::~EffectsTest() {
    effects::EffectLayer::Destroy();
    effects::EffectFactory::Destroy();
    effects::TransformStack::Destroy();
    input::Mouse::Destroy();
    io::XmlDocumentCache::Destroy();
    audio::SampleCache::Destroy();
    audio::Device::Destroy();
    core::Context::Destroy();
    io::Loader::Destroy();
    // The renderer is a member of the fixture, so it is unhooked before the fixture goes away.
    render::Render::Instance()->SetImplementation(nullptr);
    core::Clock::Destroy();
}

core::ptr<effects::Effect> EffectsTest::LoadEffect(const std::string& body) {
    // A file name of its own each time: the document cache keeps what it read.
    const std::string name = "effects/test" + std::to_string(file_count_++) + ".xml";
    dir_.Write(name, body);
    return effects::Effect::FromFile(name);
}

const TiXmlElement* EffectsTest::Element(const std::string& xml) {
    // documents_ keeps each document alive because the returned element points into it.
    core::ptr<TiXmlDocument> document(new TiXmlDocument());
    document->Parse(xml.c_str());
    // A parse error fails the test, but RootElement is still returned and may be null.
    EXPECT_FALSE(document->Error()) << xml;
    documents_.push_back(document);
    return document->RootElement();
}

void EffectsTest::SetTime(uint32_t t) {
    // Returns early when the clock exists and both it and ticks_ already read t. Otherwise the
    // assertion checks that the clock takes its time from ticks_.
    if (core::Clock::Exists() && core::Clock::Instance()->Now() == t && ticks_.Now() == t) {
        return;
    }
    ticks_.Set(t);
    core::Clock::Instance()->Update();
    ASSERT_EQ(t, core::Clock::Instance()->Now());
}

void EffectsTest::UseRecordingAudio() {
    // The device receives a new RecordingAudio that writes into this fixture's audio_calls_ and
    // playing_.
    audio::Device::Instance()->SetImplementation(new RecordingAudio(audio_calls_, playing_));
}

}  // namespace effectstest
