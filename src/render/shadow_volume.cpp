#include "render/shadow_volume.h"

#include "base/fatal.h"
#include "render/mesh.h"

#include <algorithm>
#include <unordered_map>

namespace vek {
namespace {

/// Normals whose difference is no longer than this, squared, count as one.
constexpr float FlatTolerance = 1e-8f;
/// How many sides along its edges the walk may look at, for each face and in all. On a surface, where no more than two
/// faces meet at an edge, it looks at about two for each face, and three at the most. Where many faces meet at one edge
/// it would look at each pair of them, and give a quad for each pair that is not flat: gigabytes, from a file of some
/// kilobytes. A side may become an edge, whose quad takes 120 bytes here and as much again in the driver; the most in
/// all is twice what a surface of 262,144 faces needs.
constexpr size_t SidesPerFace = 4, SpareSides = 1 << 16, MaxSides = 1 << 20;
constexpr uint32_t None = UINT32_MAX;

struct PositionHash {
    size_t operator()(Vector3 position) const {
        // Adding zero turns -0 into the 0 that it equals.
        const Vector3 canonical = position + Vector3{};
        return std::hash<std::string_view>{}(asText(bytesOf(std::span(&canonical, 1))));
    }
};

/// For each vertex, the first one at the same position.
std::vector<uint32_t> weld(std::span<const Vector3> positions) {
    std::unordered_map<Vector3, uint32_t, PositionHash> firstAt(positions.size());
    std::vector<uint32_t> welded(positions.size());
    for (uint32_t i = 0; i < positions.size(); ++i)
        welded[i] = positions[i] == positions[i] ? firstAt.try_emplace(positions[i], i).first->second : i;
    return welded;
}

/// Side `3 * face + k` runs from corner k of a face to the next corner. The sides along one edge of the mesh are
/// chained in the order of their faces, and faces leave the front of the chain as they are visited.
class EdgeSearch {
public:
    explicit EdgeSearch(const Mesh& mesh)
        : indices_(mesh.indices()), normals_(mesh.faceNormals()), visited_(normals_.size()),
          edgeOfSide_(indices_.size()), nextSide_(indices_.size()),
          sidesLeft_(std::min(SidesPerFace * normals_.size() + SpareSides, MaxSides)) {
        chainSides(weld(mesh.positions()));
    }

    /// Nothing once it has looked at too many sides.
    std::optional<std::vector<ShadowEdge>> run() && {
        for (uint32_t start = 0; start < visited_.size(); ++start) {
            if (!visited_[start]) visit(start);
            while (!path_.empty() && sidesLeft_ > 0) {
                const uint32_t neighbour = firstUnvisitedNeighbour(path_.back());
                if (neighbour == None) path_.pop_back();
                else visit(neighbour);
            }
            if (sidesLeft_ == 0) return std::nullopt;
        }
        return std::move(found_);
    }

private:
    static uint32_t endOf(uint32_t side) { return side % 3 == 2 ? side - 2 : side + 1; }

    void chainSides(const std::vector<uint32_t>& welded) {
        std::unordered_map<uint64_t, uint32_t> edges(indices_.size() / 2);
        const auto corner = [&](uint32_t side) { return welded[indices_[side]]; };
        for (uint32_t face = visited_.size(); face-- > 0;) {
            const uint32_t a = corner(face * 3), b = corner(face * 3 + 1), c = corner(face * 3 + 2);
            // A face that has collapsed to a line, as at a sphere's pole, would add quads that nothing closes.
            visited_[face] = a == b || b == c || c == a;
            if (visited_[face]) continue;
            for (uint32_t side = face * 3; side < face * 3 + 3; ++side) {
                const auto [low, high] = std::minmax({corner(side), corner(endOf(side))});
                const auto [entry, isNew] = edges.try_emplace(uint64_t(low) << 32 | high, firstSide_.size());
                if (isNew) firstSide_.push_back(None);
                edgeOfSide_[side] = entry->second;
                nextSide_[side] = std::exchange(firstSide_[entry->second], side);
            }
        }
    }

    /// Among the sides along the same edge as this one.
    uint32_t firstUnvisitedSide(uint32_t side) {
        uint32_t& first = firstSide_[edgeOfSide_[side]];
        while (first != None && visited_[first / 3]) first = nextSide_[first];
        return first;
    }

    uint32_t firstUnvisitedNeighbour(uint32_t face) {
        const uint32_t side = std::min(
            {firstUnvisitedSide(face * 3), firstUnvisitedSide(face * 3 + 1), firstUnvisitedSide(face * 3 + 2)});
        return side == None ? None : side / 3;
    }

    void visit(uint32_t face) {
        visited_[face] = true;
        path_.push_back(face);

        creases_.clear();
        for (uint32_t side = face * 3; side < face * 3 + 3; ++side)
            for (uint32_t other = firstUnvisitedSide(side); other != None; other = nextSide_[other]) {
                if (--sidesLeft_ == 0) return;
                if (isCrease(face, other / 3)) creases_.emplace_back(other / 3, side);
            }
        std::ranges::sort(creases_);
        for (const auto& [neighbour, side] : creases_)
            found_.push_back({indices_[side], indices_[endOf(side)], face, neighbour});
    }

    bool isCrease(uint32_t face, uint32_t neighbour) const {
        return !visited_[neighbour] && (normals_[neighbour] - normals_[face]).lengthSquared() > FlatTolerance;
    }

    std::span<const uint32_t> indices_;
    std::vector<Vector3> normals_;
    std::vector<bool> visited_;
    std::vector<uint32_t> edgeOfSide_, nextSide_;
    std::vector<uint32_t> firstSide_; ///< of each edge
    std::vector<uint32_t> path_;
    std::vector<std::pair<uint32_t, uint32_t>> creases_; ///< neighbour and side, for the face being visited
    std::vector<ShadowEdge> found_;
    size_t sidesLeft_;
};

struct VolumeVertex {
    static constexpr gpu::VertexLayout Layout = {.normal = true};
    Vector3 position, normal;
};

} // namespace

std::optional<std::vector<ShadowEdge>> findShadowEdges(const Mesh& mesh) {
    return EdgeSearch(mesh).run();
}

ShadowVolume::ShadowVolume(const Mesh& mesh) {
    const std::optional<std::vector<ShadowEdge>> edges = findShadowEdges(mesh);
    if (!edges) {
        reportProblem("Mesh %s has too many edges for a shadow volume, and casts no shadow", mesh.name().c_str());
        return;
    }
    const std::vector<Vector3> normals = mesh.faceNormals();
    std::vector<VolumeVertex> vertices;
    std::vector<uint32_t> indices;
    for (const ShadowEdge& edge : *edges) {
        const uint32_t first = vertices.size();
        const Vector3 from = mesh.positions()[edge.from], to = mesh.positions()[edge.to];
        const Vector3 own = normals[edge.face], other = normals[edge.neighbour];
        vertices.insert(vertices.end(), {{from, own}, {to, own}, {to, other}, {from, other}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    geometry_.setVertices(bytesOf(vertices), VolumeVertex::Layout);
    geometry_.setIndices(indices);
    indexCount_ = int(indices.size());
}

} // namespace vek
