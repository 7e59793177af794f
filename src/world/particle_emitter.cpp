/*
 * Makes particles from a template that a small program changes before each emission. The timer,
 * the per-frame count and outside callers all go through the same emission step, which places a
 * copy in the world and hands it to the target system, or draws it directly. Reading and writing
 * mirror each other field by field: the emitter's own chunk comes first, then the record of the
 * base node.
 */
#include "world/particle_emitter.h"

#include "base/clock.h"
#include "render/material.h"
#include "render/mesh.h"
#include "render/render_device.h"
#include "script/script_host.h"
#include "world/billboards.h"
#include "world/finders.h"
#include "world/particle_system.h"

#include <algorithm>

namespace vek {

namespace {

constexpr std::string_view Tag = "vekparticleemitter";
constexpr float LowestFrequency = 1e-8f;
constexpr int MaxEmissionsPerFrame = 65'536;
/// Each emission runs the whole program, so a frame's emissions run at most this many operations in all: the whole
/// count for a program of up to 64 operations, fewer emissions of a longer one. Even of the dearest operations, that
/// is a fifth of a second. Work, not time, keeps the result repeatable.
constexpr int64_t MaxOperationsPerFrame = int64_t(MaxEmissionsPerFrame) * 64;

// Holds a plain reference to the emitter, which owns the timer and so outlives it. The period
// starts at 0 and has to be set after construction.
class EmissionTimer : public TimedEvent {
public:
    explicit EmissionTimer(ParticleEmitter& owner) : TimedEvent(0, DefaultName, RuntimeEventId), owner_(owner) {}
    void fire() override { owner_.emitOne(); }

private:
    ParticleEmitter& owner_;
};

/// Visits the fields of the template that a record holds, in their order.
void forEachStored(Particle& particle, auto visit) {
    // Reading and writing share this list, so a change of order or fields here changes the
    // record's layout. Age and the dead flag are not stored.
    visit(particle.position), visit(particle.velocity), visit(particle.size), visit(particle.colour);
    visit(particle.lifetime), visit(particle.spin), visit(particle.rotation), visit(particle.scale);
}

} // namespace

ParticleEmitter::ParticleEmitter(std::string_view name, ParticleSystem* target) : target_(target) {
    setName(name);
}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::setEmissionFrequency(float hertz) {
    // Written as a negation so that NaN removes the timer too. The lower bound keeps the period
    // below finite.
    if (!(hertz > LowestFrequency)) return timer_.reset();
    if (!timer_) {
        timer_ = std::make_unique<EmissionTimer>(*this);
        // Done only for a new timer; a later change of frequency just sets the period, 0.25 for a
        // frequency of 4.
        if (ScriptHost::hasMain()) ScriptHost::main().attachTimedEvent(*timer_);
    }
    timer_->setPeriod(1 / hertz);
}

void ParticleEmitter::emitOne() {
    if (!emitting_) return;
    program_.run(template_, sourceMesh_.get());
    // Copied after the program has run on the template, so the program's changes build up from one
    // emission to the next while the world transform does not.
    Particle particle = template_;
    particle.position = worldTransform().transformPoint(template_.position);
    // A velocity is a direction, so the node's translation must not enter it.
    particle.velocity = worldTransform().transformNormal(template_.velocity);

    if (target_) target_->addParticle(particle);
    else if (RenderDevice* device = RenderDevice::current(); device && directMaterial_)
        Billboards(*device).draw({&particle, 1}, *directMaterial_);
}

void ParticleEmitter::emitPerFrame() {
    // Stores the current frame's time and compares the one before it, so a second call in the same
    // frame ends here.
    if (std::exchange(lastFrameTime_, frameClock.time) == frameClock.time) return;
    // A program of 256 operations may run 16,384 times a frame. An empty one counts as 1, which
    // avoids a division by zero.
    const int affordable = int(MaxOperationsPerFrame / std::max<int64_t>(int64_t(program_.length()), 1));
    // The fraction is dropped and not carried over: 2.7 gives 2 emissions in each frame, and 0.5
    // gives none.
    const int count = std::min({truncateToInt(perFrameCount_), MaxEmissionsPerFrame, affordable});
    for (int i = 0; i < count; ++i) emitOne();
}

bool ParticleEmitter::read(ChunkFile& file) {
    file.beginChunk();
    const bool sound = file.readString() == Tag && readSettings(file);
    // The chunk is closed even when the tag or the settings were rejected.
    file.endChunk();
    return sound && Placeholder::read(file);
}

bool ParticleEmitter::readSettings(ChunkFile& file) {
    setEmissionFrequency(file.read<float>());
    target_ = readReference(file, findParticleSystemAnywhere);
    if (!program_.read(file)) return false;
    const auto radius = file.read<float>();
    Box3 bounds;
    file.readInto(bounds.min);
    file.readInto(bounds.max);
    // The record holds no centre for the sphere, so the present one stays.
    setBounds(bounds, {sphere().centre, radius});
    forEachStored(template_, [&](auto& field) { file.readInto(field); });
    sourceMesh_ = readReference(file, findMeshAnywhereExact);
    setPerFrameCount(file.read<float>());
    directMaterial_ = readReference(file, findMaterialAnywhere);
    return true;
}

bool ParticleEmitter::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.writeString(Tag);
    // 0 stands for no timer, and reading it back removes the timer again.
    file.write(timer_ ? 1 / timer_->period() : 0.f);
    writeReference(file, target_.get());
    program_.write(file);
    file.write(sphere().radius);
    file.write(box());
    forEachStored(template_, [&](const auto& field) { file.write(field); });
    writeReference(file, sourceMesh_.get());
    file.write(perFrameCount_);
    writeReference(file, directMaterial_.get());
    file.endWriteChunk();
    return Placeholder::write(file);
}

} // namespace vek
