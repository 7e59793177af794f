#include "api/mesh_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "render/mesh.h"
#include "script/current_state.h"
#include "world/document.h"
#include "world/mesh_placeholder.h"

namespace vek::api {

namespace {

/// Among five arguments the third is a vertex count, even if it equals the code of a shape other than the sphere.
void shape(Mesh& mesh, Args args) {
    const auto code = args.code<ShapeCode>(3);
    if (code == ShapeCode::Sphere) mesh.makeSphere(args.integer(4), args.integer(5));
    else if (code == ShapeCode::Octahedron && args.count() != 5) mesh.makeOctahedron();
    else if (code == ShapeCode::Tetrahedron && args.count() != 5) mesh.makeTetrahedron();
    else if (code == ShapeCode::Torus && args.count() > 5)
        mesh.makeTorus(args.number(4), args.number(5), args.integer(6), args.integer(7));
    else mesh.create(args.integer(3), args.integer(4), Mesh::standardLayout(args.integer(5)));
}

/// Empty unless the argument is a userdata that holds so many values.
template <class T> std::span<const T> arrayArgument(Args args, int index, size_t count) {
    const ByteView bytes = userdataBytes(args, index);
    if (bytes.size() / sizeof(T) < count) return {};
    return {reinterpret_cast<const T*>(bytes.data()), count};
}

void fill(Mesh& mesh, Args args) {
    mesh.setVertexCount(args.integer(2));
    mesh.setFaceCount(args.integer(3));
    mesh.setData({.positions = arrayArgument<Vector3>(args, 4, mesh.vertexCount()),
                  .normals = arrayArgument<Vector3>(args, 5, mesh.vertexCount()),
                  .indices = arrayArgument<uint32_t>(args, 6, size_t(mesh.faceCount()) * 3)});
    mesh.buildSubsets();
}

} // namespace

int newMesh(Args args) {
    const std::string_view name = nameArgument(args, 2);
    Document3D* document = CurrentState::document();
    if (!document) return 0;
    const auto mesh = makeRef<Mesh>();
    mesh->setName(name);
    shape(*mesh, args);
    CurrentState::setMesh(&document->addMesh(mesh));
    return args.results(mesh->id());
}

int setMeshData(Args args) {
    Mesh* mesh = CurrentState::mesh();
    if (!mesh) return Declined;
    if (args.count() == 6) fill(*mesh, args);
    else mesh->setFaceCount(args.integer(2));
    return 0;
}

// No mesh has morph targets, so there is nothing to set and the time is always 0.
int anim(Args args) {
    switch (args.code<AnimCode>(1)) {
    case AnimCode::SetTime:
    case AnimCode::Blend: return 0;
    case AnimCode::Time: return CurrentState::mesh() || CurrentState::meshPlaceholder() ? args.results(0) : 0;
    default: invalidCall("invalid call to 'anim' (unknown first parameter) -> "); return 0;
    }
}

} // namespace vek::api
