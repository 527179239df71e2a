/*
 * Registers Google Benchmark cases that each read one core::Value over and over through a chosen
 * accessor. The cases cover numbers stored with their own type, texts converted to bool and
 * numbers when read, and two values printed as text. ReadValue is instantiated once per accessor
 * lambda and receives its value as a parameter, so building the value is not part of the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/value.h"

namespace {

// One read of a value, as settings and shared data are read every frame.
template <typename Read>
void ReadValue(benchmark::State& state, core::Value value, Read read) {
    // Each iteration only calls the accessor on a value that already exists.
    for (auto _ : state) {
        // DoNotOptimize marks the result as used, so the compiler cannot drop the read as dead
        // code.
        benchmark::DoNotOptimize(read(value));
    }
}

// One lambda per accessor gives ReadValue a distinct callable for each case. ToString returns a
// std::string, so its cases also time building that string.
auto AsBool = [](const core::Value& v) { return v.AsBool(); };
auto AsInt16 = [](const core::Value& v) { return v.AsInt16(); };
auto AsInt32 = [](const core::Value& v) { return v.AsInt32(); };
auto AsUInt8 = [](const core::Value& v) { return v.AsUInt8(); };
auto AsUInt16 = [](const core::Value& v) { return v.AsUInt16(); };
auto AsUInt32 = [](const core::Value& v) { return v.AsUInt32(); };
auto AsFloat = [](const core::Value& v) { return v.AsFloat(); };
auto AsDouble = [](const core::Value& v) { return v.AsDouble(); };
auto ToString = [](const core::Value& v) { return v.ToString(); };

// Numbers stored with their own type.
BENCHMARK_CAPTURE(ReadValue, bool, core::Value(true), AsBool);
// Without the cast the literal is an int and picks the same constructor as the int32 case.
BENCHMARK_CAPTURE(ReadValue, int16, core::Value(static_cast<short>(-12)), AsInt16);
BENCHMARK_CAPTURE(ReadValue, int32, core::Value(123456), AsInt32);
// The cast selects the unsigned char overload; 200 fits its range of 0 to 255.
BENCHMARK_CAPTURE(ReadValue, uint8, core::Value(static_cast<unsigned char>(200)), AsUInt8);
BENCHMARK_CAPTURE(ReadValue, uint16, core::Value(static_cast<unsigned short>(60000)), AsUInt16);
// The u suffix makes the literal unsigned, so the unsigned constructor is chosen even though the
// value exceeds the int range.
BENCHMARK_CAPTURE(ReadValue, uint32, core::Value(4000000000u), AsUInt32);
BENCHMARK_CAPTURE(ReadValue, float, core::Value(0.25f), AsFloat);
BENCHMARK_CAPTURE(ReadValue, double, core::Value(0.125), AsDouble);

// Texts as they come from files, parsed on every read.
BENCHMARK_CAPTURE(ReadValue, string_as_bool, core::Value(std::string("yes")), AsBool);
BENCHMARK_CAPTURE(ReadValue, string_as_int32, core::Value(std::string("123456")), AsInt32);
BENCHMARK_CAPTURE(ReadValue, string_as_float, core::Value(std::string("0.25")), AsFloat);
BENCHMARK_CAPTURE(ReadValue, string_as_double, core::Value(std::string("0.125")), AsDouble);

// Printing, as windows show values.
BENCHMARK_CAPTURE(ReadValue, int32_to_string, core::Value(123456), ToString);
BENCHMARK_CAPTURE(ReadValue, float_to_string, core::Value(0.25f), ToString);

}  // namespace
