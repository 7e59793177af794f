// Each file of this folder is one fuzz target: it defines `LLVMFuzzerTestOneInput`, which must survive any input.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
