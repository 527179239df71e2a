/*
 * Checks the script globals that reach the core singletons: call_functor runs functors registered
 * with the factory, and context_set and context_get store and read text in the shared context.
 * Each fixture gets its engine from RubyTest and tears down the singletons it touched, so every
 * test starts with no functors, keys or observers left over. Errors the scripts cause are expected
 * as lines in the fixture's log_, and a test that expects none checks that log_ is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "core/functor.h"
#include "core/functor_factory.h"
#include "core/observer.h"
#include "script/engine.h"
#include "script/ruby_fixture.h"

namespace {

using scripttest::RubyTest;

// Runs script code when called, as the screen switches do.
class ScriptFunctor : public core::Functor {
public:
    explicit ScriptFunctor(std::string code) : code_(std::move(code)) {}
    // Evaluates through the engine singleton, so it only reaches the fixture's interpreter once
    // SetUp has handed that engine over.
    void operator()() override { script::Engine::Instance()->Eval(code_); }

private:
    std::string code_;
};

class CallFunctorTest : public RubyTest {
protected:
    void SetUp() override {
        RubyTest::SetUp();
        // Hands the fixture's engine to the singleton so ScriptFunctor code and the test's own
        // Eval calls share one interpreter and one $calls.
        script::Engine::Instance()->SetImplementation(engine_);
        // Resets the counter so each test counts only its own calls.
        engine_->Eval("$calls = 0");
        core::FunctorFactory::Instance()->RegisterFunctor(
            "count", core::ptr<core::Functor>(new ScriptFunctor("$calls += 1")));
    }
    void TearDown() override {
        // Drops the functors registered here so none carries over into the next test.
        core::FunctorFactory::Destroy();
        // Detaches the fixture's engine from the singleton.
        script::Engine::Instance()->SetImplementation(nullptr);
    }
};

TEST_F(CallFunctorTest, RunsWhatTheCommandTextNamesOnce) {
    EXPECT_TRUE(IsNil(engine_->Eval("call_functor('count')")));
    EXPECT_EQ(engine_->Eval("$calls")->ToInt(), 1);
    // Names are split on ';' and each runs in turn, so 'count;count' runs count twice and $calls
    // goes from 1 to 3.
    engine_->Eval("call_functor('count;count')");
    EXPECT_EQ(engine_->Eval("$calls")->ToInt(), 3);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(CallFunctorTest, UnknownNamesAndNonTextsRunNothing) {
    EXPECT_TRUE(IsNil(engine_->Eval("call_functor('nothing here')")));
    // A Symbol is refused with a logged type error instead of a raised one, and the call still
    // yields nil.
    EXPECT_TRUE(IsNil(engine_->Eval("call_functor(:count)")));
    EXPECT_EQ(engine_->Eval("$calls")->ToInt(), 0);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{
                                "Error: no functor 'nothing here'",
                                "EngineRuby: wrong argument type Symbol (expected String)"}));
}

TEST_F(CallFunctorTest, AFailingScriptInsideTheFunctorStaysInsideIt) {
    core::FunctorFactory::Instance()->RegisterFunctor(
        "broken", core::ptr<core::Functor>(new ScriptFunctor("raise 'switch failed'")));
    // The raise inside broken is logged and contained: the remaining name count still runs and the
    // calling script goes on to read $calls, which is 1.
    EXPECT_EQ(engine_->Eval("call_functor('broken;count'); $calls")->ToInt(), 1);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"EngineRuby: switch failed"}));
}

class CountingObserver : public core::Observer {
public:
    // Counts the notifications it receives.
    void OnValueChanged() override { ++told; }
    int told = 0;
};

class ContextGlobalsTest : public RubyTest {
protected:
    // Destroys the context so stored keys and subscriptions do not reach the next test.
    void TearDown() override { core::Context::Destroy(); }
};

TEST_F(ContextGlobalsTest, ValuesAreStoredAndReadAsText) {
    struct Case {
        const char* stored_by;
        std::string read;
    };
    // Only a String is stored as given, embedded NUL included; any other value leaves empty text,
    // still typed as a STRING.
    const Case cases[] = {
        {"context_set('key', 'value')", "value"},
        {"context_set('key', \"a\\0b\")", std::string("a\0b", 3)},
        {"context_set('key', '')", ""},
        {"context_set('key', 5)", ""},
        {"context_set('key', nil)", ""},
        {"context_set('key', 1.5)", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored_by);
        // Each case starts from 'before', so an empty read shows the write replaced the old value.
        engine_->Eval("context_set('key', 'before')");
        EXPECT_TRUE(IsNil(engine_->Eval(test.stored_by)));
        EXPECT_EQ(engine_->Eval("context_get('key')")->ToString(), test.read);
        EXPECT_EQ(core::Context::Instance()->Get("key").type, core::Value::STRING);
    }
    // A key never written reads as empty text.
    EXPECT_EQ(engine_->Eval("context_get('never set')")->ToString(), "");
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ContextGlobalsTest, EveryWriteTellsTheKeysObservers) {
    CountingObserver observer;
    core::Context::Instance()->Subscribe("fs", &observer);
    // Both writes of the same '1' to fs notify, so no equality check suppresses a repeat; the
    // write to other tells nobody watching fs.
    engine_->Eval("context_set('fs', '1'); context_set('fs', '1'); context_set('other', '1')");
    EXPECT_EQ(observer.told, 2);
    core::Context::Instance()->Unsubscribe("fs", &observer);
}

TEST_F(ContextGlobalsTest, AKeyThatIsNoTextIsTheScriptsTypeError) {
    EXPECT_EQ(
        engine_->Eval("begin; context_set(1, 'x'); rescue TypeError; 'refused'; end")->ToString(),
        "refused");
    EXPECT_EQ(
        engine_->Eval("begin; context_get(nil); rescue TypeError; 'refused'; end")->ToString(),
        "refused");
    // The refused write stored nothing under the text "1".
    EXPECT_EQ(core::Context::Instance()->Get("1").type, core::Value::UNSET);
}

}  // namespace
