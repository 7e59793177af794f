// WAV sounds of wave banks.
#include "fuzz_target.h"
#include "media/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto file = vek::WaveFile::parseRiff({data, size})) file->decode();
    return 0;
}
