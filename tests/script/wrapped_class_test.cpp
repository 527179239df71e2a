/*
 * Tests WrappedClass, which ties a script object to a C++ Probe: make_probe builds a Probe and
 * wraps it in the script class Probe, Get leads from the script value back to the pointer, and
 * collecting the script object deletes the Probe. The suite starts the engine and defines the
 * class and the global once, before any test runs.
 */
#include "script/wrapped_class.h"

#include <gtest/gtest.h>

#include "script/global_arguments.h"
#include "script/global_boundary.h"
#include "script/ruby_fixture.h"

namespace {

using scripttest::RubyTest;

struct Probe {
    // Counts destructor calls so the tests can see collection delete a Probe.
    static inline int destroyed = 0;
    explicit Probe(int id) : id(id) {}
    ~Probe() { ++destroyed; }
    int id;
};

const script::WrappedClass<Probe> kProbeClass("Probe");
// Holds the script class defined in SetUpTestSuite; it is Qnil until then.
VALUE probe_class = Qnil;

VALUE MakeProbe(const VALUE* arguments) {
    // DefineGlobal<1, ...> passes one argument, read as a number for the id.
    const int id = static_cast<int>(script::NumberArgument(arguments[0]));
    return kProbeClass.Wrap(probe_class, new Probe(id));
}

class WrappedClassTest : public RubyTest {
protected:
    static void SetUpTestSuite() {
        script::EngineRuby::Start();
        probe_class = rb_define_class("Probe", rb_cObject);
        script::DefineGlobal<1, MakeProbe>("make_probe");
    }
};

TEST_F(WrappedClassTest, ScriptObjectsLeadBackToTheirCppObject) {
    core::ptr<script::IValue> probe = engine_->Eval("make_probe(7)");
    ASSERT_NE(kProbeClass.Get(Word(probe)), nullptr);
    EXPECT_EQ(kProbeClass.Get(Word(probe))->id, 7);
    EXPECT_EQ(engine_->Eval("make_probe(8).class.name")->ToString(), "Probe");
}

TEST_F(WrappedClassTest, OtherValuesAreNoProbes) {
    // The array holds a probe but is not one itself, so Get answers null for it as for plain
    // values.
    const char* others[] = {"nil", "1", "'text'", "Object.new", "[make_probe(1)]"};
    for (const char* code : others) {
        EXPECT_EQ(kProbeClass.Get(Word(engine_->Eval(code))), nullptr) << code;
    }
}

TEST_F(WrappedClassTest, CollectingTheScriptObjectDeletesTheCppObject) {
    core::ptr<script::IValue> held = engine_->Eval("make_probe(5)");
    Probe::destroyed = 0;
    // Creates 500 unreferenced probes and forces a collection; held is still referenced from C++,
    // so its Probe survives with id 5.
    engine_->Eval("500.times { make_probe(1) }; GC.start");
    EXPECT_GT(Probe::destroyed, 0);
    EXPECT_EQ(kProbeClass.Get(Word(held))->id, 5);
}

}  // namespace
