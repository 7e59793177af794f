// The library's own code, apart from ours.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ASSERT(condition)
#include "platform/image/stb_image.h"
