/*
 * Tests the boundary DefineGlobal puts between Ruby and a C++ function taking the argument array:
 * arguments arrive in order, C++ exceptions become Ruby exceptions, and the C++ stack unwinds
 * first. Each test function holds a Guard whose destructor counts into destroyed_guards, so a
 * count of 1 after a call shows its locals were destroyed even when it threw. The globals are
 * defined once per suite and SetUp clears the counter for each test. The argument helpers are also
 * tested directly on raw VALUEs.
 */
#include "script/global_boundary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "script/global_arguments.h"
#include "script/ruby_fixture.h"
#include "script/ruby_text.h"

namespace {

using scripttest::RubyTest;

// Counts Guard destructors; reset by SetUp and again before each fault case.
int destroyed_guards = 0;

struct Guard {
    ~Guard() { ++destroyed_guards; }
};

// A non-String argument makes TextArgument throw ScriptError, which reaches the script as
// TypeError.
VALUE JoinTexts(const VALUE* arguments) {
    Guard guard;
    return script::NewRubyText(script::TextArgument(arguments[0]) + "+" +
                               script::TextArgument(arguments[1]));
}

VALUE ThrowsStandardException(const VALUE*) {
    Guard guard;
    // A standard exception reaches the script as RuntimeError with what() as its message.
    throw std::out_of_range("index 9 past the end");
}

VALUE ThrowsSomethingElse(const VALUE*) {
    Guard guard;
    // A thrown value that is no exception has no message, so the script gets a fixed text.
    throw 42;
}

class GlobalBoundaryTest : public RubyTest {
protected:
    static void SetUpTestSuite() {
        // The engine is started before DefineGlobal so the interpreter exists when the functions
        // are defined; the first template argument is the argument count.
        script::EngineRuby::Start();
        script::DefineGlobal<2, JoinTexts>("test_join");
        script::DefineGlobal<0, ThrowsStandardException>("test_out_of_range");
        script::DefineGlobal<0, ThrowsSomethingElse>("test_throws_int");
    }
    void SetUp() override {
        RubyTest::SetUp();
        destroyed_guards = 0;
    }
};

TEST_F(GlobalBoundaryTest, PassesTheArgumentsInOrderAndGivesTheResult) {
    EXPECT_EQ(engine_->Eval("test_join('left', 'right')")->ToString(), "left+right");
    EXPECT_EQ(destroyed_guards, 1);
}

struct Fault {
    const char* name;
    std::string code;
    std::string exception_class;
    std::string message;
};

TEST_F(GlobalBoundaryTest, CppFaultsReachTheScriptAsExceptionsAfterUnwinding) {
    const Fault cases[] = {
        {"wrong kind of argument", "test_join('left', 5)", "TypeError",
         "wrong argument type Integer (expected String)"},
        {"standard exception", "test_out_of_range", "RuntimeError", "index 9 past the end"},
        {"anything else", "test_throws_int", "RuntimeError", "unknown C++ exception"},
    };
    for (const Fault& fault : cases) {
        SCOPED_TRACE(fault.name);
        destroyed_guards = 0;
        // rescue => e catches StandardError, so e's class name is the exception the boundary
        // raised.
        EXPECT_EQ(
            engine_->Eval("begin; " + fault.code + "; rescue => e; e.class.name; end")->ToString(),
            fault.exception_class);
        EXPECT_EQ(destroyed_guards, 1);
        // Left uncaught, the same fault makes Eval log its message and give nil.
        EXPECT_TRUE(IsNil(engine_->Eval(fault.code)));
        EXPECT_EQ(log_.Lines().back(), "EngineRuby: " + fault.message);
    }
}

TEST_F(GlobalBoundaryTest, TextArgumentsTakeEveryByteOfAString) {
    EXPECT_EQ(script::TextArgument(script::NewRubyText(std::string("a\0b", 3))),
              std::string("a\0b", 3));
    EXPECT_EQ(script::TextArgument(script::NewRubyText("")), "");
    // nil and Integers are refused with ScriptError rather than read as text.
    EXPECT_THROW(script::TextArgument(Qnil), script::ScriptError);
    EXPECT_THROW(script::TextArgument(INT2FIX(1)), script::ScriptError);
}

TEST_F(GlobalBoundaryTest, NumberArgumentsAreIntegersOrFloats) {
    EXPECT_EQ(script::NumberArgument(INT2FIX(1)), 1.0f);
    EXPECT_EQ(script::NumberArgument(rb_float_new(0.5)), 0.5f);
    EXPECT_EQ(script::NumberArgument(INT2FIX(-3)), -3.0f);
    // A String that looks numeric is still refused: only Integers and Floats count.
    const VALUE not_numbers[] = {Qnil, Qtrue, script::NewRubyText("0.5")};
    for (VALUE value : not_numbers) {
        try {
            script::NumberArgument(value);
            ADD_FAILURE() << "no error for " << rb_obj_classname(value);
        } catch (const script::ScriptError& error) {
            EXPECT_EQ(error.ExceptionClass(), rb_eTypeError);
        }
    }
}

TEST_F(GlobalBoundaryTest, SwitchIsOffOnlyForFalseAndZero) {
    struct Case {
        const char* code;
        bool on;
    };
    // Not Ruby truthiness: 0 is off as well, while nil, 0.0 and '' are on.
    const Case cases[] = {{"false", false}, {"0", false},  {"true", true}, {"1", true},
                          {"nil", true},    {"0.0", true}, {"''", true},   {"-1", true}};
    for (const Case& value : cases) {
        EXPECT_EQ(script::SwitchArgument(Word(engine_->Eval(value.code))), value.on) << value.code;
    }
}

}  // namespace
