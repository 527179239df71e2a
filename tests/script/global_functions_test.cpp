/*
 * Tests the table of global functions scripts can call: kDeclared fixes each name, arity and
 * position, and the tests compare it with GlobalFunctions(), with Ruby's reflection, and with the
 * errors each function gives. Functions outside kHeldByScriptLibrary have no body here and must
 * log that they are unavailable; SetGlobalBody can supply or remove a body at run time.
 * RequireTest points the engine singleton and the loader at a temporary folder so require reads
 * files the test writes, then restores a file-system source in TearDown.
 */
#include "script/global_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "io/file_system_source.h"
#include "io/loader.h"
#include "script/engine.h"
#include "script/global_arguments.h"
#include "script/ruby_fixture.h"
#include "script/ruby_text.h"
#include "support/loader_folder.h"
#include "support/temp_dir.h"

namespace {

using scripttest::RubyTest;

// A function as scripts see it: its Ruby name and exact argument count.
struct Declared {
    std::string name;
    int arity;
};

// The functions that scripts rely on, by name, argument count and order.
const std::vector<Declared> kDeclared = {
    {"log", 1},
    {"require", 1},
    {"gui_load", 1},
    {"gui_load_nc", 1},
    {"gui_clear", 0},
    {"gui_push", 0},
    {"gui_pop", 0},
    {"gui_push2", 0},
    {"gui_pop2", 0},
    {"window_enable", 1},
    {"window_disable", 1},
    {"window_show", 1},
    {"window_hide", 1},
    {"window_set_handler_code", 3},
    {"call_functor", 1},
    {"change_levelset", 1},
    {"user_add", 1},
    {"user_exists?", 1},
    {"user_delete", 1},
    {"user_select", 1},
    {"userlist_empty", 0},
    {"userlist_size", 0},
    {"userlist_selected", 0},
    {"seluser_set_option", 2},
    {"seluser_get_option", 1},
    {"snd_set_volume", 1},
    {"snd_get_volume", 0},
    {"snd_mute", 0},
    {"snd_unmute", 0},
    {"sfx_set_volume", 1},
    {"sfx_get_volume", 0},
    {"music_set_volume", 1},
    {"music_get_volume", 0},
    {"music_play", 1},
    {"music_play_nl", 1},
    {"sound_play", 1},
    {"sound_play_v", 2},
    {"video_set_fullscreen", 1},
    {"context_get", 1},
    {"context_set", 2},
    {"config_get", 1},
    {"config_set", 2},
    {"scores_get", 2},
    {"localize", 1},
    {"wallpaper_set", 2},
    {"stop_mouse_effect", 0},
};

// The functions whose bodies need nothing above the script library.
const std::set<std::string> kHeldByScriptLibrary = {"log", "require", "call_functor", "context_get",
                                                    "context_set"};

// Builds a call passing nil for each argument, e.g. context_set with arity 2 gives
// context_set(nil, nil), and arity 0 gives name().
std::string CallWithNils(const Declared& function) {
    std::string code = function.name + "(";
    for (int i = 0; i < function.arity; ++i) {
        code += i == 0 ? "nil" : ", nil";
    }
    return code + ")";
}

class GlobalFunctionsTest : public RubyTest {};

TEST_F(GlobalFunctionsTest, AreDeclaredInOrderWithTheirArgumentCounts) {
    const std::vector<script::GlobalFunction>& table = script::GlobalFunctions();
    // Sizes first, so the loop never indexes past either table.
    ASSERT_EQ(table.size(), kDeclared.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kDeclared[i].name);
        EXPECT_EQ(table[i].name, kDeclared[i].name);
        EXPECT_EQ(table[i].arity, kDeclared[i].arity);
        // Ruby's own arity for the defined method must match the table, so the definition and the
        // declaration cannot drift apart.
        EXPECT_EQ(engine_->Eval("method(:'" + kDeclared[i].name + "').arity")->ToInt(),
                  kDeclared[i].arity);
    }
}

TEST_F(GlobalFunctionsTest, WrongArgumentCountIsTheScriptsArgumentError) {
    for (const Declared& function : kDeclared) {
        SCOPED_TRACE(function.name);
        const size_t before = log_.Lines().size();
        // One argument too many gives Ruby's own wrong-number message, logged once, for every
        // declared function.
        EXPECT_TRUE(IsNil(engine_->Eval(CallWithNils({function.name, function.arity + 1}))));
        ASSERT_EQ(log_.Lines().size(), before + 1);
        EXPECT_EQ(log_.Lines().back(), "EngineRuby: wrong number of arguments (given " +
                                           std::to_string(function.arity + 1) + ", expected " +
                                           std::to_string(function.arity) + ")");
    }
}

TEST_F(GlobalFunctionsTest, FunctionsWithoutTheirSubsystemSaySoAndGiveNil) {
    std::vector<std::string> without_body;
    for (const Declared& function : kDeclared) {
        // Functions with real bodies would not log the placeholder line.
        if (kHeldByScriptLibrary.count(function.name) != 0) {
            continue;
        }
        without_body.push_back(function.name);
        SCOPED_TRACE(function.name);
        const size_t before = log_.Lines().size();
        EXPECT_TRUE(IsNil(engine_->Eval(CallWithNils(function))));
        ASSERT_EQ(log_.Lines().size(), before + 1);
        // A function without a body logs this line and gives nil whatever its arguments.
        EXPECT_EQ(log_.Lines().back(), function.name + ": not available yet");
    }
    // GlobalFunctionsWithoutBody must list exactly the names checked above, in table order.
    EXPECT_EQ(script::GlobalFunctionsWithoutBody(), without_body);
}

TEST_F(GlobalFunctionsTest, LogWritesStringsWholeAndIgnoresOtherValues) {
    // Only Strings are logged, whole, including an empty one and one with a NUL byte; 5, nil and a
    // symbol give nil and log nothing.
    const std::string cases[] = {"log('hello')", "log('Zo\xC3\xAB')", "log(\"a\\0b\")", "log('')",
                                 "log(5)",       "log(nil)",          "log(:symbol)"};
    for (const std::string& code : cases) {
        EXPECT_TRUE(IsNil(engine_->Eval(code))) << code;
    }
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"hello", "Zo\xC3\xAB", std::string("a\0b", 3), ""}));
}

// A one-String-argument body for SetGlobalBody below; it appends an exclamation mark.
VALUE Shout(const VALUE* arguments) {
    return script::NewRubyText(script::TextArgument(arguments[0]) + "!");
}

TEST_F(GlobalFunctionsTest, ABodyRegisteredAfterTheStartIsReachedAndCanBeTakenBack) {
    // The new body reaches a function already defined in the interpreter; a null body brings back
    // the placeholder, which logs on the next call.
    script::SetGlobalBody("localize", &Shout);
    EXPECT_EQ(engine_->Eval("localize('hey')")->ToString(), "hey!");
    script::SetGlobalBody("localize", nullptr);
    EXPECT_TRUE(IsNil(engine_->Eval("localize('hey')")));
    // An unknown name is only logged.
    script::SetGlobalBody("no_such_function", &Shout);
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"localize: not available yet",
                                        "SetGlobalBody: no global function 'no_such_function'"}));
}

class RequireTest : public RubyTest {
protected:
    void SetUp() override {
        RubyTest::SetUp();
        // The singleton points at this test's interpreter until TearDown clears it, so code
        // reaching the engine through Engine::Instance() runs here.
        script::Engine::Instance()->SetImplementation(engine_);
        // The loader reads only from the temporary folder, so a file name resolves nowhere else.
        testsupport::LoadOnlyFrom(dir_.Path());
    }
    void TearDown() override {
        script::Engine::Instance()->SetImplementation(nullptr);
        // Puts the loader back to a single file-system source for later tests.
        io::Loader::Instance()->ClearSources();
        io::Loader::Instance()->AddSource(new io::FileSystemSource());
    }

    testsupport::TempDir dir_;
};

// require is not once-only: each call reruns the file, so $loads reaches 2 and loaded_twice gives
// 4; it gives nil, and both call forms work.
TEST_F(RequireTest, EvaluatesTheFileAtTheTopLevelOnEveryCall) {
    dir_.Write("counter.rb", "$loads = ($loads || 0) + 1\ndef loaded_twice; $loads * 2; end\n");
    EXPECT_TRUE(IsNil(engine_->Eval("require('counter.rb')")));
    engine_->Eval("require 'counter.rb'");
    EXPECT_EQ(engine_->Eval("loaded_twice")->ToInt(), 4);
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"require: loading counter.rb", "LOAD: counter.rb",
                                        "require: loading counter.rb", "LOAD: counter.rb"}));
}

TEST_F(RequireTest, MissingOrFailingFilesAreLoggedAndGiveNil) {
    dir_.Write("broken.rb", "raise 'broken on load'");
    dir_.Write("empty.rb", "");
    // All four give nil; the missing file logs an error, the raising file logs its exception, the
    // empty file loads silently, and require 5 logs nothing at all.
    EXPECT_TRUE(IsNil(engine_->Eval("require 'missing.rb'")));
    EXPECT_TRUE(IsNil(engine_->Eval("require 'broken.rb'")));
    EXPECT_TRUE(IsNil(engine_->Eval("require 'empty.rb'")));
    EXPECT_TRUE(IsNil(engine_->Eval("require 5")));
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"require: loading missing.rb", "LOAD: missing.rb",
                                        "require: Error: Can't load missing.rb",
                                        "require: loading broken.rb", "LOAD: broken.rb",
                                        "EngineRuby: broken on load", "require: loading empty.rb",
                                        "LOAD: empty.rb"}));
    // The raise inside broken.rb left the interpreter usable.
    EXPECT_EQ(engine_->Eval("2 + 3")->ToInt(), 5);
}

// Two files that require each other nested until the interpreter's stack gave
// out; the chain stops at a fixed depth and the engine goes on.
TEST_F(RequireTest, ARequireCycleIsRefusedAtTheDepthBound) {
    dir_.Write("ping.rb", "$requires += 1\nrequire 'pong.rb'\n");
    dir_.Write("pong.rb", "$requires += 1\nrequire 'ping.rb'\n");
    // The seventeenth require, which is refused, names the first file again.
    for (const char* first : {"ping.rb", "pong.rb"}) {
        engine_->Eval("$requires = 0");
        const size_t before = log_.Lines().size();
        engine_->Eval(std::string("require '") + first + "'");
        // Each of the 16 requires that ran added one before requiring the next.
        EXPECT_EQ(engine_->Eval("$requires")->ToInt(), 16) << first;
        const std::vector<std::string> lines(log_.Lines().begin() + before, log_.Lines().end());
        EXPECT_EQ(lines.back(), std::string("require: Error: ") + first +
                                    " refused: requires nested more than 16 deep");
        // The refusal appears once, even though the whole chain above it unwinds.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.back()), 1) << first;
    }
    // The count came back down: a plain require works again at once.
    dir_.Write("plain.rb", "$plain = 7");
    engine_->Eval("require 'plain.rb'");
    EXPECT_EQ(engine_->Eval("$plain")->ToInt(), 7);
}

}  // namespace
