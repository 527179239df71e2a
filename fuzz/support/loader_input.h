#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The name under which the fuzzer's bytes reach the file loaders.
extern const char kInputName[];

// Serves the bytes through the resource loader under kInputName for as long
// as it lives, with the working folder (the game's data) behind them, so
// files the input names load as they would in the game. Afterwards the
// parsed documents are forgotten, so every input is read afresh.
class LoaderInput {
public:
    LoaderInput(const uint8_t* data, size_t size);
    ~LoaderInput();
    LoaderInput(const LoaderInput&) = delete;
    LoaderInput& operator=(const LoaderInput&) = delete;
};

}  // namespace fuzz
