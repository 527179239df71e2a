/*
 * Shared fixture for the Ruby script tests: each test gets the engine from EngineRuby::Start and a
 * fresh LogCapture, and Word and IsNil unwrap results to Ruby VALUEs.
 */
#pragma once

#include <gtest/gtest.h>

#include <ruby.h>

#include <string>

#include "core/ptr.h"
#include "script/engine_ruby.h"
#include "script/value_ruby.h"
#include "support/log_capture.h"

namespace scripttest {

// The running interpreter and the log lines of one test.
class RubyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(engine_, nullptr); }

    static VALUE Word(const core::ptr<script::IValue>& value) {
        // The cast to a reference throws if the handle holds another IValue type.
        return dynamic_cast<script::ValueRuby&>(*value).Get();
    }
    static bool IsNil(const core::ptr<script::IValue>& value) {
        // An empty handle is not nil here, so tests tell a null result from a Ruby nil.
        return value && NIL_P(Word(value));
    }

    script::EngineRuby* engine_ = script::EngineRuby::Start();
    testsupport::LogCapture log_;
};

}  // namespace scripttest
