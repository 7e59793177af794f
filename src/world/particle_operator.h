#pragma once

#include "base/chunk_file.h"
#include "base/matrix.h"
#include "world/particle.h"

namespace vek {

/// One rule of a particle system's behaviour. Some run at each step of the system, the others each time it is drawn.
struct ParticleOperator {
    /// The numbers are those of the record.
    enum class Id {
        Kill = 1,
        Drift,
        Attract, ///< has no effect, since neither records nor scripts can name its target
        BounceX,
        BounceY,
        BounceZ,
        FadeOut,
        FadeIn,
        ShrinkOut,
        GrowIn,
        FaceMotion,
        Stretch,
        Drag,
        Turn,
        SpinDrag,
        Jitter,
        WrapAge,
    };

    /// What the operators read besides their own parameters.
    struct Context {
        Vector3 drift;
        Matrix4 billboard;
        float frameTime = 0;
    };

    Id id{};
    float a = 0, b = 0;  ///< a time or a factor; a plane and its restitution; a width and its growth with speed
    bool below = false;  ///< a bounce turns back the particles below its plane, not those above
    Vector3 base, range; ///< of a jitter

    bool isKnown() const { return id >= Id::Kill && id <= Id::WrapAge; }
    bool runsAtStep() const;
    void run(std::span<Particle> particles, const Context& context) const;

    /// The drift belongs to the system, but is stored with its operator.
    void read(ChunkFile& file, Vector3& drift);
    void write(ChunkFile& file, Vector3 drift) const;
};

} // namespace vek
