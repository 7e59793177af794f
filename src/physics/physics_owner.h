#pragma once

#include "base/box.h"
#include "base/transform.h"

#include <memory>

namespace vek {

struct CollisionTriangles;
class Watchable;

/// What a physics object needs to know of the node that owns it.
class PhysicsOwner {
public:
    /// 0 none, 1 a dynamic body, 2 a static geometry. It decides whose contact settings a touch uses.
    virtual int physicsKind() const = 0;
    /// The node itself, as collision callbacks name it to each other.
    virtual Watchable& physicsNode() = 0;
    /// In world units.
    virtual float physicsRadius() const = 0;
    /// The box of the mesh, in the node's own space.
    virtual Box3 physicsBox() const = 0;
    /// Null when the node places no mesh.
    virtual std::shared_ptr<const CollisionTriangles> physicsTriangles() = 0;

protected:
    ~PhysicsOwner() = default;
};

} // namespace vek
