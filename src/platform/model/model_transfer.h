// Assimp crashes or spins on some damaged files, so it runs in a process of its own, "vek-import-x". That program
// reads a file from its standard input and writes the model to its standard output, or nothing when it fails.
#pragma once

#include "platform/model/model.h"

namespace vek {

/// Visits the arrays in the order in which they travel. Each is a 32-bit count, and then its elements.
template <class Visitor> void forEachArray(Model& model, Visitor visit) {
    visit(model.positions);
    visit(model.normals);
    visit(model.colours);
    visit(model.uvs);
    visit(model.indices);
    visit(model.attributes);
}

} // namespace vek
