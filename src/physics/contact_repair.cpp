#include "physics/contact_repair.h"

#include "physics/physics_geom.h"
#include "physics/physics_pose.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace vek {
namespace {

bool isUnit(const dReal* value) {
    return std::abs(value[0] * value[0] + value[1] * value[1] + value[2] * value[2] - 1) < 1e-3;
}

bool isSound(const dContactGeom& contact) {
    return isFinite(contact.pos) && isFinite(contact.normal) && isUnit(contact.normal) &&
           std::isfinite(contact.depth) && contact.depth >= 0;
}

/// The triangle that a contact names on the side of `mesh`, if that side is a triangle mesh.
std::optional<PhysicsFace> faceOf(dGeomID mesh, int triangle) {
    if (dGeomGetClass(mesh) != dTriMeshClass) return std::nullopt;
    const auto* object = static_cast<const PhysicsGeom*>(dGeomGetData(mesh));
    return object ? object->face(triangle) : std::nullopt;
}

/// A sphere whose centre lies on a triangle gets no depth, and may get no normal, since the way out of it is 0/0:
/// both are taken from the triangle, as they would be a hair's breadth away on its solid side.
bool mendFromFace(dContactGeom& contact, dGeomID other, const PhysicsFace& face, bool meshFirst) {
    // Moving the first geometry along the normal parts the two.
    const float sign = meshFirst ? -1 : 1;
    for (int axis = 0; axis < 3; ++axis) contact.normal[axis] = sign * face.normal[axis];
    if (dGeomGetClass(other) == dSphereClass && !isSound(contact)) {
        const dReal* centre = dGeomGetPosition(other);
        const float height =
            (Vector3{float(centre[0]), float(centre[1]), float(centre[2])} - face.point).dot(face.normal);
        contact.depth = std::max(dReal(0), dGeomSphereGetRadius(other) - height);
        for (int axis = 0; axis < 3; ++axis) contact.pos[axis] = centre[axis] - height * face.normal[axis];
    }
    return isSound(contact);
}

bool mend(dContactGeom& contact) {
    if (isSound(contact)) return true;
    if (const auto face = faceOf(contact.g1, contact.side1)) return mendFromFace(contact, contact.g2, *face, true);
    if (const auto face = faceOf(contact.g2, contact.side2)) return mendFromFace(contact, contact.g1, *face, false);
    return false;
}

} // namespace

int repairContacts(dContactGeom* contacts, int count, int stride) {
    auto at = [&](int i) -> dContactGeom& {
        return *reinterpret_cast<dContactGeom*>(reinterpret_cast<char*>(contacts) + ptrdiff_t(i) * stride);
    };
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (!mend(at(i))) continue;
        if (kept != i) std::memcpy(&at(kept), &at(i), sizeof(dContactGeom));
        ++kept;
    }
    return kept;
}

} // namespace vek
