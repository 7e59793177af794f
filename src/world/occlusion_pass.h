#pragma once

namespace vek {

class VisibleSet;

/// Draws the opaque nodes into a small target of its own, and marks those of which no pixel shows.
void renderOcclusionPass(const VisibleSet& visible);

/// When the device is lost or destroyed. The next pass makes its target anew.
void releaseOcclusionPass();

} // namespace vek
