/*
 * Carries out the rules of a particle system on its particles, and reads and writes those rules as
 * records. `run` takes one operator over a span of particles and leaves the choice of effect to
 * the switch in `apply`. `runsAtStep` tells a system whether an operator belongs to its fixed
 * steps or to its drawing. Reading and writing share `forEachStored`, so the two cannot disagree
 * about which parameters follow an id.
 */
#include "world/particle_operator.h"

namespace vek {

namespace {

using Id = ParticleOperator::Id;

/// Visits the parameters that a record holds for the operator, in their order.
void forEachStored(auto& op, auto& drift, auto visit) {
    // The order of the visits is the order in the record, so changing it changes the format. An id
    // without a case here is stored as the bare id.
    switch (op.id) {
    case Id::Drift: visit(drift); break;
    case Id::BounceX:
    case Id::BounceY:
    case Id::BounceZ: visit(op.a), visit(op.b), visit(op.below); break;
    case Id::FadeOut:
    case Id::FadeIn:
    case Id::ShrinkOut:
    case Id::GrowIn:
    case Id::Drag:
    case Id::Turn:
    case Id::SpinDrag: visit(op.a); break;
    case Id::Stretch: visit(op.a), visit(op.b); break;
    case Id::Jitter: visit(op.base), visit(op.range); break;
    default: break;
    }
}

void bounce(Particle& particle, int axis, const ParticleOperator& wall) {
    float& position = particle.position[axis];
    // The comparison is strict, so a particle exactly on the plane passes.
    if (!(wall.below ? position < wall.a : position > wall.a)) return;
    particle.velocity[axis] *= -wall.b;
    // Mirrors the overshoot at the plane. With a plane at 2, restitution 0.5 and `below` set,
    // position 1.7 and velocity -0.6 become 2.3 and 0.3.
    position = wall.a - (position - wall.a);
}

/// Falls from 1 at the start to 0 at the end of the particle's life.
float waning(const Particle& particle, float start) {
    // With start 2, lifetime 4 and age 3 this gives 0.5. The divisor is above zero because callers
    // check that the age is past the start, and `ParticleSystem::render` first removes particles
    // whose age has reached their lifetime.
    return 1 - (particle.age - start) / (particle.lifetime - start);
}

/// Rises from 0 to 1 at the end. The last frame before the end already gets the full value, which then stays.
float waxing(const Particle& particle, float end, float frameTime) {
    // With end 1 and a frame of 0.1, age 0.5 gives 0.5 but age 0.95 gives 1. Without the
    // look-ahead the value would stick at 0.95, since the callers stop once the age reaches the
    // end.
    return particle.age + frameTime >= end ? 1 : particle.age / end;
}

void setAlpha(Particle& particle, float alpha) {
    particle.colour = (particle.colour & 0xFFFFFF) | packArgb(colourByte(alpha), 0, 0, 0);
}

void faceMotion(Particle& particle, const Matrix4& billboard) {
    const Vector3 heading = billboard.transformNormal(particle.velocity.normalized());
    // The angle grows with the vertical part of the heading, up to a quarter turn, and the
    // horizontal part picks its sign. A heading straight up has x = 0 and gets Pi / 2.
    particle.rotation = heading.y * (heading.x > 0 ? -Pi / 2 : Pi / 2);
}

float speedOnScreen(const Particle& particle, const Matrix4& billboard) {
    const Vector3 velocity = billboard.transformNormal(particle.velocity);
    return Vector2{velocity.x, velocity.y}.length();
}

void apply(const ParticleOperator& op, Particle& p, const ParticleOperator::Context& context) {
    switch (op.id) {
    case Id::Kill: p.dead = true; break;
    case Id::Drift: p.velocity += context.drift; break;
    case Id::Attract: break;
    case Id::BounceX: bounce(p, 0, op); break;
    case Id::BounceY: bounce(p, 1, op); break;
    case Id::BounceZ: bounce(p, 2, op); break;
    case Id::FadeOut:
        if (p.age > op.a) setAlpha(p, waning(p, op.a));
        break;
    case Id::FadeIn:
        if (p.age < op.a) setAlpha(p, waxing(p, op.a, context.frameTime));
        break;
    case Id::ShrinkOut:
        if (p.age > op.a) p.scale = waning(p, op.a);
        break;
    case Id::GrowIn:
        if (p.age < op.a) p.scale = waxing(p, op.a, context.frameTime);
        break;
    case Id::FaceMotion: faceMotion(p, context.billboard); break;
    // The width is set afresh from the speed, so repeated draws do not add up.
    case Id::Stretch: p.size.x = op.a + op.b * speedOnScreen(p, context.billboard); break;
    case Id::Drag: p.velocity = p.velocity * op.a; break;
    case Id::Turn: p.rotation += op.a * context.frameTime; break;
    case Id::SpinDrag: p.spin *= op.a; break;
    case Id::Jitter: p.velocity += op.base + op.range * randomHalfUnit(); break;
    case Id::WrapAge:
        // Age 2.5 in a lifetime of 2 becomes 0.5. The test for a positive lifetime keeps `fmod`
        // from dividing by zero.
        if (p.lifetime > 0 && p.age >= p.lifetime) p.age = std::fmod(p.age, p.lifetime);
        break;
    }
}

} // namespace

bool ParticleOperator::runsAtStep() const {
    // The range relies on the order of the ids, and takes in Attract between Drift and BounceX.
    return (id >= Id::Drift && id <= Id::BounceZ) || id == Id::Drag || id == Id::SpinDrag || id == Id::WrapAge;
}

void ParticleOperator::run(std::span<Particle> particles, const Context& context) const {
    for (Particle& particle : particles) apply(*this, particle, context);
}

void ParticleOperator::read(ChunkFile& file, Vector3& drift) {
    // The id has to come first, because it decides which parameters are read next.
    file.readInto(id);
    forEachStored(*this, drift, [&](auto& parameter) { file.readInto(parameter); });
}

void ParticleOperator::write(ChunkFile& file, Vector3 drift) const {
    file.write(id);
    forEachStored(*this, drift, [&](const auto& parameter) { file.write(parameter); });
}

} // namespace vek
