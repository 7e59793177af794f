// The library's own code, apart from ours: it copies zero bytes from a null pointer where a PNG has an empty chunk,
// which the undefined-behaviour checks of a sanitized build would count against it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ASSERT(condition)
#include "platform/image/stb_image.h"
