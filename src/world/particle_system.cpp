/*
 * Moves particles in fixed steps, draws them once a frame, and stores the system's setup in a
 * chunk. `fire` advances the particles, applies the step operators and removes the spent ones.
 * `renderAll` lets the emitters emit, then has each system apply its frame operators and draw. The
 * two lists of operators share the particles and the one drift vector. The particles themselves
 * are not stored.
 */
#include "world/particle_system.h"

#include "base/clock.h"
#include "base/scoped.h"
#include "render/material.h"
#include "render/render_device.h"
#include "script/script_host.h"
#include "world/billboards.h"
#include "world/finders.h"
#include "world/particle_emitter.h"

namespace vek {

namespace {

constexpr std::string_view Tag = "vekparticlesystem";

} // namespace

ParticleSystem::ParticleSystem(std::string_view name, float period) : TimedEvent(period, name, RuntimeEventId) {
    // Without a main host the system is not attached to a timer here.
    if (ScriptHost::hasMain()) ScriptHost::main().attachTimedEvent(*this);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::fire() {
    for (Particle& particle : particles_) {
        // The age advances by the period, but velocity and spin are amounts per step and are not
        // scaled. A shorter period therefore makes particles move faster.
        particle.age += period();
        particle.position += particle.velocity;
        particle.rotation += particle.spin;
    }
    // Billboard and frame time keep their defaults, so an operator that needs either must not
    // count as a step operator.
    const ParticleOperator::Context context{.drift = drift_};
    for (const ParticleOperator& op : stepOperators_) op.run(particles_, context);
    // Removal follows the operators so that WrapAge can bring an age back below the lifetime
    // before it is tested.
    removeSpent();
}

void ParticleSystem::addOperator(const ParticleOperator& op) {
    // Order is kept within each list, but not between step and frame operators.
    if (op.isKnown()) (op.runsAtStep() ? stepOperators_ : frameOperators_).push_back(op);
}

void ParticleSystem::setMaterial(Material* material) {
    material_ = material;
}

void ParticleSystem::addParticle(const Particle& particle) {
    if (particles_.size() < MaxParticles) particles_.push_back(particle);
}

void ParticleSystem::renderAll(const Catalogue<ParticleSystem>& systems, const Catalogue<ParticleEmitter>& emitters) {
    // Emission comes before the check for a device, so it goes on when nothing can be drawn.
    for (const auto& emitter : emitters) emitter->emitPerFrame();
    RenderDevice* device = RenderDevice::current();
    if (!device || systems.size() == 0) return;
    const Billboards billboards(*device);
    for (const auto& system : systems) system->render(billboards);
}

void ParticleSystem::render(const Billboards& billboards) {
    if (!material_) return;
    // The fades divide by the time left between their start and the lifetime, so spent particles
    // must go first. Those that a Kill operator marks below stay in the list for this draw and go
    // at the next removal.
    removeSpent();
    const ParticleOperator::Context context{drift_, billboards.transform(), float(frameClock.frameTime)};
    for (const ParticleOperator& op : frameOperators_) op.run(particles_, context);
    billboards.draw(particles_, *material_);
}

/// The last particle takes the place of a removed one, which shows in the order of drawing.
void ParticleSystem::removeSpent() {
    // The index stays put after a removal, because the particle moved into the gap has not been
    // tested yet.
    for (size_t i = 0; i < particles_.size();) {
        if (!particles_[i].dead && particles_[i].age < particles_[i].lifetime) {
            ++i;
            continue;
        }
        particles_[i] = particles_.back();
        particles_.pop_back();
    }
}

bool ParticleSystem::read(ChunkFile& file) {
    file.beginChunk();
    // Ends the chunk on the early returns too.
    const ScopeExit end([&] { file.endChunk(); });
    if (file.readString() != Tag) return false;
    file.readInto(reservedInteger_);
    setPeriod(file.read<float>());
    file.readString(); // two node names that nothing uses
    file.readString();
    material_ = readReference(file, findMaterialAnywhere);
    // The record holds two lists in a row. If the first count cannot be read, the second is not
    // tried.
    if (!readOperators(file) || !readOperators(file)) return false;
    file.readInto(reservedValues_);
    file.readString(); // the name of a removal hook, which nothing uses either
    return true;
}

/// An operator joins the list that its id belongs to, whichever list it was stored in.
bool ParticleSystem::readOperators(ChunkFile& file) {
    // The size of an id is the least that an operator takes up, as some have no parameters.
    const std::optional<size_t> count = file.readCount(sizeof(ParticleOperator::Id));
    for (size_t i = 0; i < count.value_or(0); ++i) {
        ParticleOperator op;
        // A drift operator also overwrites the system's drift here, so the last one read wins.
        op.read(file, drift_);
        addOperator(op);
    }
    return count.has_value();
}

bool ParticleSystem::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.writeString(Tag);
    file.write(reservedInteger_);
    file.write(period());
    file.writeString("");
    file.writeString("");
    writeReference(file, material_.get());
    // Step operators go first. Each list has its own count, even when it is empty.
    for (const auto* operators : {&stepOperators_, &frameOperators_}) {
        file.write(int32_t(operators->size()));
        for (const ParticleOperator& op : *operators) op.write(file, drift_);
    }
    file.write(reservedValues_);
    file.writeString("");
    file.endWriteChunk();
    return true;
}

} // namespace vek
