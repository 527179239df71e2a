#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "effects/boids_effect.h"
#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "effects/particle_system.h"
#include "effects_fixture.h"
#include "support/log_capture.h"

namespace {

using effects::Effect;
using effectstest::EffectsTest;

class EffectNumbersTest : public EffectsTest {
protected:
    core::ptr<Effect> Build(const std::string& xml) {
        return core::ptr<Effect>(effects::EffectFactory::Instance()->Create(Element(xml)));
    }
};

size_t ParticlesAfterStart(Effect& system) {
    system.Start(false);
    return static_cast<effects::ParticleSystem&>(system).GetParticles().size();
}

size_t Boids(Effect& boids) {
    return static_cast<effects::BoidsEffect&>(boids).GetBoids().size();
}

// Images live while active, so the copies of one cycle stay to be counted.
size_t CopiesOfOneCycle(Effect& spawner) {
    spawner.Start(false);
    spawner.UpdateAt(1000);
    return spawner.GetChildren().size();
}

struct CountCase {
    std::string xml;
    std::function<size_t(Effect&)> measure;
    size_t expected;
    // How the line says what was read; empty when nothing is logged.
    std::string complaint;
};

// Counts from a damaged file would allocate without end or work for minutes:
// they are cut to a limit far above what any effect needs, with a log line.
TEST_F(EffectNumbersTest, CountsAboveTheirLimitAreCutWithALogLine) {
    const std::string emitter = "<particle_system><emitter count='%'/></particle_system>";
    const std::string runner =
        "<random_runner count='%' period='0'><points><p/></points>"
        "<running_effect><image/></running_effect></random_runner>";
    const std::string random =
        "<random_effect count='%'><running_effects><image/></running_effects></random_effect>";
    const auto with = [](std::string xml, const std::string& count) {
        return xml.replace(xml.find('%'), 1, count);
    };
    const CountCase cases[] = {
        {with(emitter, "4000000000"), ParticlesAfterStart, 10000, "more than 10000, cut to 10000"},
        {with(emitter, "-1"), ParticlesAfterStart, 10000, "count=\"-1\">: negative, cut to 10000"},
        {with(emitter, " -7"), ParticlesAfterStart, 10000, "negative, cut to 10000"},
        {with(emitter, "10000"), ParticlesAfterStart, 10000, ""},
        {"<boids count='4000000000'/>", Boids, 1000, "more than 1000, cut to 1000"},
        {"<boids count='100000'/>", Boids, 1000, "more than 1000, cut to 1000"},
        {"<boids count='1000'/>", Boids, 1000, ""},
        {"<boids/>", Boids, 5, ""},
        {with(runner, "4000000000"), CopiesOfOneCycle, 1000, "more than 1000, cut to 1000"},
        {with(random, "-1"), CopiesOfOneCycle, 1000, "negative, cut to 1000"},
        {with(random, "3"), CopiesOfOneCycle, 3, ""},
    };
    for (const CountCase& c : cases) {
        testsupport::LogCapture log;
        core::ptr<Effect> effect = Build(c.xml);
        ASSERT_TRUE(effect) << c.xml;
        EXPECT_EQ(c.measure(*effect), c.expected) << c.xml;
        ASSERT_EQ(log.Lines().size(), c.complaint.empty() ? 0u : 1u) << c.xml;
        if (!c.complaint.empty()) {
            EXPECT_NE(log.Lines()[0].find(c.complaint), std::string::npos) << log.Lines()[0];
        }
    }
}

// Accelerations become whole numbers; beyond an int they take its ends, and
// NaN takes 0, where the conversion itself would be undefined.
TEST_F(EffectNumbersTest, AccelerationsOutsideAnIntTakeItsEnds) {
    core::ptr<Effect> system = Build(
        "<particle_system><emitter count='3'>"
        "<acceleration left='1e30' right='3e38' top='-1e30' bottom='nan'/>"
        "</emitter></particle_system>");
    system->Start(false);
    for (const effects::Particle& p :
         static_cast<effects::ParticleSystem&>(*system).GetParticles()) {
        EXPECT_EQ(p.ax, static_cast<float>(std::numeric_limits<int32_t>::max()));
        EXPECT_GE(p.ay, static_cast<float>(std::numeric_limits<int32_t>::min()));
        EXPECT_LE(p.ay, 0.0f);
    }
}

}  // namespace
