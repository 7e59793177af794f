#pragma once

#include "base/chunk_file.h"
#include "world/particle.h"

#include <array>

namespace vek {

class Mesh;

/// One instruction of an emitter's program.
struct EmitterOperation {
    /// The numbers are those of the record, where two pairs mean the same.
    enum class Id {
        Set = 1,
        SetAlias,
        Random,
        RandomColour,
        Oscillate,
        Multiply,
        Add,
        Copy = 11,
        CopyAlias,
        VertexPosition,
        VertexNormal,
    };

    /// 1 to 8 are the registers. An operation on a slot that does not exist does nothing.
    enum class Slot {
        PositionX = 9,
        PositionY,
        PositionZ,
        VelocityX,
        VelocityY,
        VelocityZ,
        Rotation,
        Spin,
        Width,
        Height,
        Scale,
        Colour,
        Lifetime,
        Age,
    };

    Id id{};
    Slot slot{};
    Slot source{};                    ///< the second operand of `Multiply`, `Add` and `Copy`
    std::array<float, 3> values{};    ///< a value; a base and a range; or a phase, a frequency and an amplitude
    std::array<Argb, 2> colours = {}; ///< a base and a range
};

/// Rewrites an emitter's template before each emission. Template and registers keep their values from run to run.
class EmitterProgram {
public:
    /// An operation with an unknown id is dropped.
    void addOperation(const EmitterOperation& operation);
    /// The vertex operations do nothing without a mesh.
    void run(Particle& particle, const Mesh* mesh);
    /// In operations.
    size_t length() const { return operations_.size(); }

    bool read(ChunkFile& file);
    void write(ChunkFile& file) const;

private:
    /// The four bytes of a slot, or null.
    void* field(EmitterOperation::Slot slot, Particle& particle);
    void run(const EmitterOperation& operation, Particle& particle, const Mesh* mesh);

    std::vector<EmitterOperation> operations_;
    std::array<float, 8> registers_{};
};

} // namespace vek
