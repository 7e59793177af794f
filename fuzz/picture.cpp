// Pictures of every format that textures and images load from.
#include "fuzz_target.h"
#include "platform/image/picture_file.h"
#include "platform/image/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vek::decodePicture({data, size});
    vek::readPng({data, size});
    return 0;
}
