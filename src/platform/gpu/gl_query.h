#pragma once

#include "platform/gpu/gl_object.h"
#include "platform/gpu/resources.h"
#include "platform/gpu/surface.h"

namespace vek::gpu {

class GlQuery final : public OcclusionQuery {
public:
    /// `surface` describes the target for as long as the context lives.
    GlQuery(Context& context, const Surface& surface) : object_(context, GlObject::Kind::Query), surface_(surface) {}

    void begin() override;
    int end() override;

private:
    GlObject object_;
    const Surface& surface_;
    bool counting_ = false;
};

} // namespace vek::gpu
