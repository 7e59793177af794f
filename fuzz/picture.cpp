// Pictures of every format that textures and images load from.
#include "fuzz_target.h"
#include "platform/image/picture_file.h"
#include "render/png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vek::decodePicture({data, size});
    vek::readPng({data, size});
    return 0;
}
