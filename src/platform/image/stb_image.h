// The picture decoder of stb_image, as this program configures it: TGA from memory, without files.
#pragma once

#define STBI_ONLY_TGA
#define STBI_NO_LINEAR
#define STBI_NO_STDIO
#include <stb/stb_image.h>
