#pragma once

#include <gtest/gtest.h>

#include <ruby.h>

#include <string>

#include "core/ptr.h"
#include "script/engine.h"
#include "script/engine_ruby.h"
#include "support/log_capture.h"

namespace apptest {

// The running interpreter with the application's global functions, reached
// through the script front end as the game reaches it, and the log lines of
// one test.
class AppScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engine_, nullptr);
        script::Engine::Instance()->SetImplementation(engine_);
    }
    void TearDown() override { script::Engine::Instance()->SetImplementation(nullptr); }

    core::ptr<script::IValue> Eval(const std::string& code) {
        return script::Engine::Instance()->Eval(code);
    }
    // The class name of what the code raised, or "none".
    std::string Raised(const std::string& code) {
        return Eval("begin; " + code + "; 'none'; rescue => e; e.class.name; end")->ToString();
    }
    // The code's value as the interpreter prints it (inspect).
    std::string Inspect(const std::string& code) {
        return Eval("(" + code + ").inspect")->ToString();
    }

    script::EngineRuby* engine_ = script::EngineRuby::Start();
    testsupport::LogCapture log_;
};

}  // namespace apptest
