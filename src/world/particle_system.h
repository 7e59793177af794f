#pragma once

#include "base/stream_object.h"
#include "script/event.h"
#include "world/catalogue.h"
#include "world/particle_operator.h"

#include <array>

namespace vek {

class Billboards;
class Material;
class ParticleEmitter;

/// Particles that move at a fixed rate, on the main host's timer, and are drawn with one material.
class ParticleSystem final : public TimedEvent, public RefCounted, public NumberedObject, public StreamObject {
public:
    /// Further particles are dropped.
    static constexpr size_t MaxParticles = 1 << 20;

    ParticleSystem(std::string_view name, float period);
    ~ParticleSystem() override;

    /// One step.
    void fire() override;

    /// An operator with an unknown id is dropped.
    void addOperator(const ParticleOperator& op);
    /// What a drift operator adds to every velocity at each step.
    void setDrift(Vector3 drift) { drift_ = drift; }
    /// Without a material the particles move, but are not drawn.
    void setMaterial(Material* material);

    void addParticle(const Particle& particle);
    void clearParticles() { particles_.clear(); }
    std::span<const Particle> particles() const { return particles_; }

    /// A scene's particles: has its emitters emit for this frame, and draws its systems under the device's view.
    static void renderAll(const Catalogue<ParticleSystem>& systems, const Catalogue<ParticleEmitter>& emitters);

    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;

private:
    void render(const Billboards& billboards);
    void removeSpent();
    bool readOperators(ChunkFile& file);

    std::vector<Particle> particles_;
    std::vector<ParticleOperator> stepOperators_, frameOperators_;
    Vector3 drift_;
    Ref<Material> material_;

    // Only carried through the record.
    int32_t reservedInteger_ = 1;
    std::array<float, 4> reservedValues_{0.1f, 0.1f, 0, 1};
};

} // namespace vek
