/*
 * Tests script::Engine, the process-wide singleton that forwards each operation to an IEngine set
 * with SetImplementation. A gMock MockEngine plays the implementation and FakeValue the values it
 * returns; the Holds matcher compares handles by the object they point to. The fixture resets the
 * implementation to null in TearDown, since the singleton outlives every test and would otherwise
 * keep a pointer to a destroyed mock.
 */
#include "script/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Return;
using Handle = core::ptr<script::IValue>;

// Matches a Handle by pointer identity, so an expectation accepts only the very FakeValue passed.
MATCHER_P(Holds, object, "") {
    return arg.get() == object;
}

class MockEngine : public script::IEngine {
public:
    MOCK_METHOD(Handle, NewString, (const std::string&), (override));
    MOCK_METHOD(Handle, NewInt, (int32_t), (override));
    MOCK_METHOD(Handle, NewFloat, (float), (override));
    MOCK_METHOD(void, SetGlobal, (const std::string&, const Handle&), (override));
    MOCK_METHOD(Handle, GetGlobal, (const std::string&), (override));
    MOCK_METHOD(Handle, Eval, (const std::string&), (override));
    MOCK_METHOD(Handle, Call, (const std::string&, const Handle&), (override));
    MOCK_METHOD(void, RunGC, (), (override));
};

// Minimal IValue with fixed conversions; the tests compare handles by pointer, never by content.
class FakeValue : public script::IValue {
public:
    std::string ToString() const override { return "fake"; }
    int32_t ToInt() const override { return 0; }
    float ToFloat() const override { return 0.0f; }
    bool ToBool() const override { return false; }
};

class EngineTest : public ::testing::Test {
protected:
    // Mocks live on each test's stack, so the singleton must drop its pointer before the next
    // test.
    void TearDown() override { engine_->SetImplementation(nullptr); }

    // Instance() gives the same object in every test, so state set through it outlives the test
    // unless TearDown clears it.
    script::Engine* engine_ = script::Engine::Instance();
};

// With no implementation, the constructors, GetGlobal, Eval and Call give empty handles, and every
// SetGlobal overload and RunGC return without effect.
TEST_F(EngineTest, WithoutAnImplementationGivesEmptyHandlesAndDoesNothing) {
    EXPECT_FALSE(engine_->NewString("text"));
    EXPECT_FALSE(engine_->NewInt(1));
    EXPECT_FALSE(engine_->NewFloat(1.0f));
    EXPECT_FALSE(engine_->GetGlobal("value"));
    EXPECT_FALSE(engine_->Eval("1"));
    EXPECT_FALSE(engine_->Call("f", nullptr));
    engine_->SetGlobal("value", Handle());
    engine_->SetGlobal("value", std::string("text"));
    engine_->SetGlobal("value", 1);
    engine_->SetGlobal("value", 1.0f);
    engine_->RunGC();
}

// Each expectation fixes exact arguments and returns the same FakeValue, so each result equal to
// value.get() shows it passed through unchanged.
TEST_F(EngineTest, ForwardsEveryOperation) {
    MockEngine mock;
    engine_->SetImplementation(&mock);
    Handle value(new FakeValue);
    EXPECT_CALL(mock, NewString("text")).WillOnce(Return(value));
    EXPECT_CALL(mock, NewInt(-3)).WillOnce(Return(value));
    EXPECT_CALL(mock, NewFloat(0.5f)).WillOnce(Return(value));
    EXPECT_CALL(mock, SetGlobal("value", Holds(value.get())));
    EXPECT_CALL(mock, GetGlobal("value")).WillOnce(Return(value));
    EXPECT_CALL(mock, Eval("2 + 3")).WillOnce(Return(value));
    EXPECT_CALL(mock, Call("handler", Holds(value.get()))).WillOnce(Return(value));
    EXPECT_CALL(mock, RunGC());

    EXPECT_EQ(engine_->NewString("text").get(), value.get());
    EXPECT_EQ(engine_->NewInt(-3).get(), value.get());
    EXPECT_EQ(engine_->NewFloat(0.5f).get(), value.get());
    engine_->SetGlobal("value", value);
    EXPECT_EQ(engine_->GetGlobal("value").get(), value.get());
    EXPECT_EQ(engine_->Eval("2 + 3").get(), value.get());
    EXPECT_EQ(engine_->Call("handler", value).get(), value.get());
    engine_->RunGC();
}

// Each plain-value overload calls the matching New* once and passes its result to SetGlobal; a
// separate fake per type catches a mixup between them.
TEST_F(EngineTest, PlainGlobalsAreBuiltWithTheMatchingConstructor) {
    MockEngine mock;
    engine_->SetImplementation(&mock);
    Handle text(new FakeValue), number(new FakeValue), fraction(new FakeValue);
    EXPECT_CALL(mock, NewString("on")).WillOnce(Return(text));
    EXPECT_CALL(mock, NewInt(4)).WillOnce(Return(number));
    EXPECT_CALL(mock, NewFloat(0.25f)).WillOnce(Return(fraction));
    EXPECT_CALL(mock, SetGlobal("a", Holds(text.get())));
    EXPECT_CALL(mock, SetGlobal("b", Holds(number.get())));
    EXPECT_CALL(mock, SetGlobal("c", Holds(fraction.get())));

    engine_->SetGlobal("a", std::string("on"));
    engine_->SetGlobal("b", 4);
    engine_->SetGlobal("c", 0.25f);
}

TEST_F(EngineTest, ALaterImplementationReplacesTheFirst) {
    MockEngine first, second;
    engine_->SetImplementation(&first);
    engine_->SetImplementation(&second);
    // Only the second mock may receive RunGC, so setting an implementation replaces the earlier
    // one.
    EXPECT_CALL(first, RunGC()).Times(0);
    EXPECT_CALL(second, RunGC());
    engine_->RunGC();
}

}  // namespace
