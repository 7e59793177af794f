// Effect texts, through the preprocessor, the parser and the building of techniques.
#include "fuzz_target.h"
#include "platform/effect/program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vek::fx::Program::parse("fuzzed", {data, size});
    return 0;
}
