/*
 * Keeps a stack of begun targets so that drawing into one can interrupt another. Beginning pushes
 * a target and enters it; ending removes it and enters the one beneath, or unsets the device's
 * target when none is left. The stack does not own its entries.
 */
#include "render/render_target.h"

#include "render/render_device.h"

#include <algorithm>
#include <vector>

namespace vek {
namespace {

/// The targets that are begun, innermost last.
std::vector<Watch<RenderTarget>> begun;

void clearDevice(bool depthAndStencil) {
    if (RenderDevice* renderer = RenderDevice::current())
        renderer->device().clear(renderer->clearColour(), depthAndStencil);
}

} // namespace

RenderTarget* RenderTarget::current() {
    while (!begun.empty() && !begun.back()) begun.pop_back();
    return begun.empty() ? nullptr : begun.back().get();
}

bool RenderTarget::begin() {
    if (!beginNoClear()) return false;
    if (clearOnBegin_) clear();
    return true;
}

bool RenderTarget::beginNoClear() {
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer || !isUsable()) return false;
    if (RenderTarget* interrupted = current()) interrupted->leave();
    begun.emplace_back(this);
    enter(*renderer);
    return true;
}

void RenderTarget::end(bool readBack) {
    // Fetched before the erase, because this is the target being drawn into. If B was begun inside
    // A and A ends, B gets the leave; A had its own when B interrupted it.
    RenderTarget* innermost = current();
    const auto entry = std::find(begun.rbegin(), begun.rend(), this);
    if (entry == begun.rend()) return;
    // Targets that were begun inside this one, and never ended, end with it.
    begun.erase(std::prev(entry.base()), begun.end());

    RenderDevice* renderer = RenderDevice::current();
    if (!renderer) return;
    innermost->leave();
    if (RenderTarget* resumed = current()) resumed->enter(*renderer);
    else renderer->device().setRenderTarget(nullptr, nullptr);
    // Comes last because it may begin another target, as a render texture's chain does.
    finish(readBack);
}

void RenderTarget::clear() {
    clearDevice(clearDepth_);
}

void clearCurrentTarget() {
    clearDevice(true);
}

} // namespace vek
