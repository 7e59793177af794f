#pragma once

#include "world/emitter_program.h"
#include "world/placeholder.h"

#include <memory>

namespace vek {

class Material;
class ParticleSystem;
class TimedEvent;

/// A node that makes particles: on a timer, so many for each frame of its scene, or when a script asks.
/// Without a target system it draws each particle at once, if it has a material of its own.
class ParticleEmitter final : public Placeholder {
public:
    ParticleEmitter(std::string_view name, ParticleSystem* target);
    ~ParticleEmitter() override;

    /// Position and velocity are in the node's own space.
    Particle& particleTemplate() { return template_; }
    void addOperation(const EmitterOperation& operation) { program_.addOperation(operation); }
    /// While this is off, nothing emits.
    void setEmitting(bool emitting) { emitting_ = emitting; }
    /// Anything but a positive number removes the timer.
    void setEmissionFrequency(float hertz);
    void setPerFrameCount(float count) { perFrameCount_ = count > 0 ? count : 0; }

    void emitOne();
    /// Emits once a frame, however often it is called.
    void emitPerFrame();

    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;

private:
    bool readSettings(ChunkFile& file);

    Ref<ParticleSystem> target_;
    Watch<Mesh> sourceMesh_;
    Watch<Material> directMaterial_;
    Particle template_;
    EmitterProgram program_;
    std::unique_ptr<TimedEvent> timer_;
    float perFrameCount_ = 0;
    double lastFrameTime_ = 0;
    bool emitting_ = true;
};

} // namespace vek
