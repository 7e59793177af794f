#include "api/material_render_event.h"

#include "render/draw_2d.h"
#include "render/material.h"

namespace vek {

MaterialRenderEvent::MaterialRenderEvent(const Material& material, int id)
    : Event(format("render %s", material.name().c_str()), id) {}

/// A material that has gone since draws nothing.
void MaterialRenderEvent::fire() {
    Event::fire();
    if (Material* material = CurrentState::material()) drawFullScreenQuad(*material);
}

} // namespace vek
