#pragma once

namespace vek {

class ShaderSet;
class VisibleSet;

/// Draws the opaque nodes through the set's effect into a diffuse and a specular target at once, then draws them with
/// their own materials and no lights, and adds both targets over the picture.
void renderLightingPass(const VisibleSet& visible, ShaderSet& shaderSet);

} // namespace vek
