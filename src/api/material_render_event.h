#pragma once

#include "script/event.h"

namespace vek {

class Material;

/// Covers the target with the material that was current when the event was made, whenever its group fires.
class MaterialRenderEvent final : public Event {
public:
    MaterialRenderEvent(const Material& material, int id);
    void fire() override;
};

} // namespace vek
