// The toolkit draws without the interpreter lock, which guards images and textures, so it draws from copies.
// These functions need both locks.
#pragma once

#include "base/vector.h"

class Fl_Image;

namespace vek {

class GuiElement;
class Image;
class RenderTexture;

/// The copy of a registered image, made on first use. Null for null.
Fl_Image* toolkitImage(const Image* image);

/// A picture that follows the texture for as long as `viewer` lives. It turns black when the texture is freed.
Fl_Image& openLivePreview(RenderTexture& texture, GuiElement& viewer);

/// Takes over what the textures have read back since the last call, and asks them for more.
void refreshGuiImages();

/// Needs only the toolkit's lock.
bool hasLivePreviews();

/// After the last element has gone.
void deleteToolkitImages();

} // namespace vek
