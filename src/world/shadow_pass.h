#pragma once

namespace vek {

class LightPlaceholder;
class Scene;

/// Counts in the stencil buffer the shadow volumes of the casters within the light's range, under the device's view.
void renderShadowPass(Scene& scene, const LightPlaceholder& light);

} // namespace vek
