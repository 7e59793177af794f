// The built-in shapes.
#include "render/mesh.h"

namespace vek {
namespace {

constexpr Vector3 XAxis{1, 0, 0}, YAxis{0, 1, 0};

Vector3 rotated(Vector3 point, float angle, Vector3 axis) {
    return Matrix4::rotationAxis(angle, axis).transformNormal(point);
}

/// The last step is exactly the first again, so that the faces on both sides of a seam are neighbours.
float turn(int step, int steps) {
    return float(step % steps) * 2 * Pi / float(steps);
}

} // namespace

void Mesh::makeOctahedron() {
    constexpr Vector3 Positions[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5f, -1, 0.5f}, {0.5f, 1, 0.5f}};
    constexpr uint32_t Indices[] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 5, 1, 1, 5, 2, 2, 5, 3, 3, 5, 0};
    makeShape(Positions, Indices);
}

void Mesh::makeTetrahedron() {
    constexpr Vector3 Positions[] = {{0, 0, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    constexpr uint32_t Indices[] = {0, 1, 3, 0, 2, 1, 0, 3, 2, 1, 2, 3};
    makeShape(Positions, Indices);
}

void Mesh::makeSphere(int segments, int rings) {
    const int steps = rings / 2;
    makeGrid(segments, steps, [&](int row, int column) {
        if (column == steps) return -YAxis; // a rounded half turn overshoots, and turns the faces there inside out
        return rotated(rotated(YAxis, float(column) * Pi / float(steps), XAxis), turn(row, segments), YAxis);
    });
}

void Mesh::makeTorus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments) {
    makeGrid(ringSegments, tubeSegments, [&](int row, int column) {
        const Vector3 onTube = rotated({0, tubeRadius, 0}, turn(column, tubeSegments), XAxis);
        return rotated(onTube + Vector3{0, 0, ringRadius}, turn(row, ringSegments), YAxis);
    });
}

/// The counts are of cells; there is one more row and one more column of vertices.
void Mesh::makeGrid(int rows, int columns, FunctionRef<Vector3(int row, int column)> positionAt) {
    if (rows < 1 || columns < 1 || (int64_t(rows) + 1) * (int64_t(columns) + 1) > MaxVertices) return makeEmpty();

    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const uint32_t here = positions.size(), below = here + columns + 1;
            positions.push_back(positionAt(row, column));
            if (row < rows && column < columns)
                indices.insert(indices.end(), {here, here + 1, below + 1, below + 1, below, here});
        }
    }
    makeShape(positions, indices);
}

void Mesh::makeShape(std::span<const Vector3> positions, std::span<const uint32_t> indices) {
    create(std::ssize(positions), std::ssize(indices) / 3, standardLayout(0));
    setData({.positions = positions, .indices = indices});
    buildSubsets();
    computeNormals();
}

void Mesh::computeNormals() {
    const std::vector<Vector3> inwards = faceNormals();
    std::vector<Vector3> normals(positions_.size());
    for (size_t i = 0; i < indices().size(); ++i) normals[indices_[i]] += -inwards[i / 3];
    // At a pole there are vertices whose faces all have no area.
    for (size_t i = 0; i < normals.size(); ++i)
        normals[i] = (normals[i] == Vector3{} ? positions_[i] - centre_ : normals[i]).normalized();
    setData({.normals = normals});
}

} // namespace vek
