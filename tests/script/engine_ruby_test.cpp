/*
 * Exercises the Ruby engine through the RubyTest fixture, which supplies the started engine, a log
 * capture and the IsNil and Word helpers. Most tests pair a case struct with a loop under
 * SCOPED_TRACE, so a failure names its case. Most failing cases end by evaluating a plain
 * expression, which shows the failure left the interpreter usable. Values cross both ways: made in
 * C++ and set as globals, or made by Eval and read back through the IValue conversions. The last
 * test checks that handles alone keep values alive across a collection.
 */
#include "script/engine_ruby.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "script/ruby_fixture.h"

namespace {

using scripttest::RubyTest;
using Handle = core::ptr<script::IValue>;

// Adds nothing to RubyTest; it gives the tests below a suite name of their own.
class EngineRubyTest : public RubyTest {};

// One script that must fail: its trace name, its source, and the start of the single log line it
// must leave.
struct FailingCode {
    const char* name;
    std::string code;
    std::string message_start;
};

TEST_F(EngineRubyTest, FailedEvaluationLogsTheErrorGivesNilAndLeavesTheEngineUsable) {
    // exit and throw are not StandardError, yet they too are caught, logged and give nil; an
    // exception whose to_s itself raises is logged with a fixed text instead of its message.
    const FailingCode cases[] = {
        {"syntax error", "1 +", "EngineRuby: (eval):1: syntax error, unexpected end-of-input"},
        {"exception", "raise 'boom'", "EngineRuby: boom"},
        {"wrong argument count", "log('a', 'b')",
         "EngineRuby: wrong number of arguments (given 2, expected 1)"},
        {"wrong types", "1 + 'a'", "EngineRuby: String can't be coerced into Integer"},
        {"unknown name", "no_such_thing", "EngineRuby: undefined local variable or method"},
        {"uncaught throw", "throw :away", "EngineRuby: uncaught throw :away"},
        {"exit", "exit", "EngineRuby: exit"},
        {"message that raises",
         "class Unreadable < StandardError; def to_s; raise 'again'; end; end; raise Unreadable",
         "EngineRuby: exception whose message cannot be read"},
    };
    for (const FailingCode& failing : cases) {
        SCOPED_TRACE(failing.name);
        // Counting lines before each case lets the check below demand exactly one new line per
        // failure, whatever earlier cases logged.
        const size_t before = log_.Lines().size();
        Handle result = engine_->Eval(failing.code);
        EXPECT_TRUE(IsNil(result));
        ASSERT_EQ(log_.Lines().size(), before + 1);
        // rfind from position 0 can only match at the start, so this is a prefix test and the rest
        // of the interpreter's message may vary.
        EXPECT_EQ(log_.Lines().back().rfind(failing.message_start, 0), 0u) << log_.Lines().back();
        // Runs after every failure, so a case that broke the interpreter fails here rather than in
        // a later case.
        EXPECT_EQ(engine_->Eval("2 + 3")->ToInt(), 5);
    }
}

TEST_F(EngineRubyTest, EvaluatedDefinitionsStayButLocalsDoNot) {
    // Methods and globals defined by one Eval are seen by the next; the local is gone, so defined?
    // gives nil.
    engine_->Eval("def triple(x) x * 3 end; $kept = 4; local = 5");
    EXPECT_EQ(engine_->Eval("triple($kept)")->ToInt(), 12);
    EXPECT_TRUE(IsNil(engine_->Eval("defined?(local)")));
    EXPECT_TRUE(log_.Lines().empty());
}

// One value built on the C++ side: make builds it through the engine, equal_literal is Ruby source
// it must equal, and class_name is the Ruby class it must have.
struct ToScript {
    const char* name;
    std::function<Handle(script::IEngine&)> make;
    std::string equal_literal;
    std::string class_name;
};

TEST_F(EngineRubyTest, ValuesMadeInCppReachScriptsAndComeBack) {
    // An empty NewString reaches scripts as nil, not as an empty String. The zero-byte literal
    // uses a double-quoted escape so the Ruby source holds no NUL itself, and the int cases cover
    // both ends of int32_t.
    const ToScript cases[] = {
        {"text", [](auto& e) { return e.NewString("board"); }, "'board'", "String"},
        {"accented text", [](auto& e) { return e.NewString("Zo\xEB \x80"); }, "'Zo\xEB \x80'",
         "String"},
        {"zero byte", [](auto& e) { return e.NewString(std::string("a\0b", 3)); }, "\"a\\0b\"",
         "String"},
        {"empty text is nil", [](auto& e) { return e.NewString(""); }, "nil", "NilClass"},
        {"zero", [](auto& e) { return e.NewInt(0); }, "0", "Integer"},
        {"negative", [](auto& e) { return e.NewInt(-7); }, "-7", "Integer"},
        {"largest int", [](auto& e) { return e.NewInt(std::numeric_limits<int32_t>::max()); },
         "2147483647", "Integer"},
        {"smallest int", [](auto& e) { return e.NewInt(std::numeric_limits<int32_t>::min()); },
         "-2147483648", "Integer"},
        {"float", [](auto& e) { return e.NewFloat(1.5f); }, "1.5", "Float"},
        {"negative float", [](auto& e) { return e.NewFloat(-0.25f); }, "-0.25", "Float"},
    };
    for (const ToScript& value : cases) {
        SCOPED_TRACE(value.name);
        Handle made = value.make(*engine_);
        // SetGlobal is given the name without the dollar; scripts read it as $value.
        engine_->SetGlobal("value", made);
        EXPECT_TRUE(engine_->Eval("$value == " + value.equal_literal)->ToBool());
        EXPECT_EQ(engine_->Eval("$value.class.name")->ToString(), value.class_name);
        // Reading the global back gives a new handle; matching all three conversions against the
        // original's shows the round trip lost nothing, e.g. -7 gives ToInt -7 on both sides.
        Handle back = engine_->GetGlobal("value");
        EXPECT_EQ(back->ToString(), made->ToString());
        EXPECT_EQ(back->ToInt(), made->ToInt());
        EXPECT_EQ(back->ToFloat(), made->ToFloat());
    }
    EXPECT_TRUE(log_.Lines().empty());
}

// The game's texts are Windows-1252 bytes; scripts see them as UTF-8 Strings.
TEST_F(EngineRubyTest, GameTextsAreValidUtf8InScriptsAndComeBackAsTheGamesBytes) {
    // The literal has one byte beyond ASCII; converted, it is one character, so length is 3 even
    // though the UTF-8 form takes more bytes.
    engine_->SetGlobal("value", engine_->NewString("Zo\xEB"));
    EXPECT_EQ(engine_->Eval("$value.length")->ToInt(), 3);
    EXPECT_EQ(engine_->Eval("$value.encoding.name")->ToString(), "UTF-8");
    EXPECT_TRUE(engine_->Eval("$value.valid_encoding? && $value == \"Zo\\u00eb\"")->ToBool());
    // Eval converts source text the same way, so a literal written with the game's byte equals the
    // converted global, and a one-byte literal is UTF-8 too.
    EXPECT_TRUE(engine_->Eval("$value == 'Zo\xEB'")->ToBool());
    EXPECT_EQ(engine_->Eval("'\xEB'.encoding.name")->ToString(), "UTF-8");
    // upcase works on the converted character, and the result is converted back into the game's
    // bytes.
    EXPECT_EQ(engine_->Eval("$value.upcase")->ToString(), "ZO\xCB");
    // What the game's set cannot hold is dropped on the way back; binary
    // Strings keep their bytes.
    EXPECT_EQ(engine_->Eval("\"a\\u2713b\"")->ToString(), "ab");
    // pack('C*') gives a binary String, whose bytes come back unchanged instead of being
    // converted.
    EXPECT_EQ(engine_->Eval("[0xE9, 0xFF].pack('C*')")->ToString(), "\xE9\xFF");
}

// Expected readings of one Eval result through each conversion; text is empty and numbers zero
// where a conversion does not fit the value's type.
struct FromScript {
    std::string code;
    std::string text;
    int32_t integer;
    float number;
    bool flag;
};

TEST_F(EngineRubyTest, ValuesMadeByScriptsReadInCpp) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    // Only false and 0 read as false; nil, 0.0, '' and symbols read as true. ToInt gives 0 for
    // Floats and for integers outside int32_t, so 2**31 reads as 0 while ToFloat still gives
    // 2147483648; non-Strings read as empty text.
    const FromScript cases[] = {
        {"'text'", "text", 0, 0.0f, true},
        {"'Zo\xEB'", "Zo\xEB", 0, 0.0f, true},
        {"''", "", 0, 0.0f, true},
        {"\"a\\0b\"", std::string("a\0b", 3), 0, 0.0f, true},
        {"42", "", 42, 42.0f, true},
        {"-42", "", -42, -42.0f, true},
        {"0", "", 0, 0.0f, false},
        {"2**31 - 1", "", max, 2147483647.0f, true},
        {"-2**31", "", min, -2147483648.0f, true},
        {"2**31", "", 0, 2147483648.0f, true},
        {"2**70", "", 0, 1180591620717411303424.0f, true},
        {"2.5", "", 0, 2.5f, true},
        {"0.0", "", 0, 0.0f, true},
        {"nil", "", 0, 0.0f, true},
        {"true", "", 0, 0.0f, true},
        {"false", "", 0, 0.0f, false},
        {":symbol", "", 0, 0.0f, true},
        {"[1, 2]", "", 0, 0.0f, true},
    };
    for (const FromScript& value : cases) {
        SCOPED_TRACE(value.code);
        Handle result = engine_->Eval(value.code);
        EXPECT_EQ(result->ToString(), value.text);
        EXPECT_EQ(result->ToInt(), value.integer);
        EXPECT_EQ(result->ToFloat(), value.number);
        EXPECT_EQ(result->ToBool(), value.flag);
    }
    EXPECT_TRUE(log_.Lines().empty());
}

// The leading dollar is optional in both SetGlobal and GetGlobal; both spellings reach the same
// global.
TEST_F(EngineRubyTest, GlobalsAreNamedWithOrWithoutDollar) {
    engine_->SetGlobal("value", engine_->NewInt(7));
    EXPECT_EQ(engine_->Eval("$value")->ToInt(), 7);
    engine_->SetGlobal("$value", engine_->NewInt(8));
    EXPECT_EQ(engine_->GetGlobal("value")->ToInt(), 8);
    EXPECT_EQ(engine_->GetGlobal("$value")->ToInt(), 8);
    // A null handle stores nil, and a global never set also reads as nil, with no log line.
    engine_->SetGlobal("value", nullptr);
    EXPECT_TRUE(IsNil(engine_->GetGlobal("value")));
    EXPECT_TRUE(IsNil(engine_->GetGlobal("never_set")));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(EngineRubyTest, GlobalThatRefusesTheValueLogsTheError) {
    // Ruby's $stdout setter rejects an object without a write method; the engine logs that, and
    // the old IO stays in place.
    engine_->SetGlobal("stdout", engine_->NewInt(1));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].rfind("EngineRuby: $stdout must have write method", 0), 0u)
        << log_.Lines()[0];
    EXPECT_EQ(engine_->Eval("$stdout.class.name")->ToString(), "IO");
}

TEST_F(EngineRubyTest, CallsTopLevelFunctionsByName) {
    engine_->Eval("def double(x) x * 2 end");
    // Call passes one argument handle; the same method doubles a number or repeats a String.
    EXPECT_EQ(engine_->Call("double", engine_->NewInt(21))->ToInt(), 42);
    EXPECT_EQ(engine_->Call("double", engine_->NewString("ab"))->ToString(), "abab");
    // log is callable here without being defined in this test, and its text goes to the log
    // without the EngineRuby prefix.
    engine_->Call("log", engine_->NewString("from a call"));
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"from a call"});
}

// A call that must fail: the function name, its single argument (possibly a null handle), and the
// expected log prefix.
struct FailingCall {
    const char* name;
    std::string function;
    Handle argument;
    std::string message_start;
};

TEST_F(EngineRubyTest, FailedCallLogsTheErrorAndGivesNil) {
    engine_->Eval("def fails(x) raise ArgumentError, \"bad #{x}\" end; def double(x) x * 2 end");
    // A null argument handle reaches the method as nil, so double fails on nil * 2.
    const FailingCall cases[] = {
        {"undefined", "no_such_function", engine_->NewInt(3),
         "EngineRuby: undefined method `no_such_function'"},
        {"raises", "fails", engine_->NewInt(3), "EngineRuby: bad 3"},
        {"empty argument is nil", "double", nullptr, "EngineRuby: undefined method `*' for nil"},
    };
    for (const FailingCall& failing : cases) {
        SCOPED_TRACE(failing.name);
        const size_t before = log_.Lines().size();
        EXPECT_TRUE(IsNil(engine_->Call(failing.function, failing.argument)));
        ASSERT_EQ(log_.Lines().size(), before + 1);
        EXPECT_EQ(log_.Lines().back().rfind(failing.message_start, 0), 0u) << log_.Lines().back();
        // double still works after each failure, so a failed Call leaves the engine usable.
        EXPECT_EQ(engine_->Call("double", engine_->NewInt(4))->ToInt(), 8);
    }
}

// Each RunGC logs a line of its own; two calls give two identical lines.
TEST_F(EngineRubyTest, RunGCLogsEveryTime) {
    engine_->RunGC();
    engine_->RunGC();
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"EngineRuby: RunGC called", "EngineRuby: RunGC called"}));
}

// Made in a frame of its own, so that once it returns no stack slot the
// collector scans still refers to the new objects: only the handles keep them.
__attribute__((noinline)) std::vector<Handle> MakeHeldTexts(script::IEngine& engine, int count) {
    std::vector<Handle> held;
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        // Even indices are made by NewString, odd ones by Eval, so both ways of making values are
        // checked; each text ends in its index, e.g. index 3 gives 100 'e's then 3.
        held.push_back(i % 2 == 0 ? engine.NewString(std::string(100, 'c') + index)
                                  : engine.Eval("'e' * 100 + '" + index + "'"));
    }
    return held;
}

TEST_F(EngineRubyTest, HeldValuesSurviveCollection) {
    const int count = 400;
    // 400 values, half of each kind; once MakeHeldTexts has returned, this vector's handles are
    // their only references.
    std::vector<Handle> held = MakeHeldTexts(*engine_, count);
    // Collect, allocate many short-lived Strings that can reuse freed slots, collect again; a
    // value no handle kept alive could then read as other text.
    engine_->Eval("GC.start; 50_000.times.map { 'x' * 100 }; GC.start");
    for (int i = 0; i < count; ++i) {
        const std::string expected = std::string(100, i % 2 == 0 ? 'c' : 'e') + std::to_string(i);
        ASSERT_EQ(held[i]->ToString(), expected);
    }
}

}  // namespace
