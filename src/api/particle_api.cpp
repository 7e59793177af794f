/*
 * Builds particle systems, emitters and operators from script arguments. A script fills one
 * particle template field by field, and newParticle then hands it to the current system. New
 * systems and emitters become current, so the calls that follow find them in CurrentState. The
 * number of arguments often decides what a call means, so a new overload has to keep the existing
 * counts apart.
 */
#include "api/particle_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "render/material.h"
#include "world/document.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// Shared by all systems and kept between calls: a field stays as last set until a script sets it
// again.
Particle particleTemplate;

/// A new emitter for the current system, in the document and the current scene.
ParticleEmitter& addEmitter(Document3D& document, std::string_view name) {
    // The emitter is tied to the system that is current now. The document must exist, but the
    // scene is optional.
    ParticleEmitter& emitter = document.addEmitter(makeRef<ParticleEmitter>(name, CurrentState::particleSystem()));
    if (Scene* scene = CurrentState::scene()) scene->addEmitter(emitter);
    CurrentState::setEmitter(&emitter);
    return emitter;
}

/// An operator without an id for a code that names none.
ParticleOperator operatorFrom(Args args) {
    using Id = ParticleOperator::Id;
    // Plain operators take their two numbers from arguments 3 and 4. Walls have a flag in argument
    // 3, which moves their numbers to 4 and 5.
    const auto plain = [&](Id id) { return ParticleOperator{id, args.number(3), args.number(4)}; };
    const auto wall = [&](Id id) { return ParticleOperator{id, args.number(4), args.number(5), args.flag(3)}; };
    switch (args.code<OperatorCode>(2)) {
    case OperatorCode::Kill: return plain(Id::Kill);
    case OperatorCode::Drift: return plain(Id::Drift);
    case OperatorCode::BounceX: return wall(Id::BounceX);
    case OperatorCode::BounceY: return wall(Id::BounceY);
    case OperatorCode::BounceZ: return wall(Id::BounceZ);
    case OperatorCode::FadeOut: return plain(Id::FadeOut);
    case OperatorCode::FadeIn: return plain(Id::FadeIn);
    case OperatorCode::ShrinkOut: return plain(Id::ShrinkOut);
    case OperatorCode::GrowIn: return plain(Id::GrowIn);
    case OperatorCode::FaceMotion: return plain(Id::FaceMotion);
    case OperatorCode::Stretch: return plain(Id::Stretch);
    case OperatorCode::Drag: return plain(Id::Drag);
    case OperatorCode::Turn: return plain(Id::Turn);
    }
    return {};
}

/// Alpha, red, green and blue as integers. A value beyond 255 spills into its neighbour.
Argb unmaskedColour(Args args, int first) {
    // With red 0 and green 256, the green term is 256 << 8 = 65536, which is the lowest bit of
    // red, so the result has red 1 and green 0.
    return args.bits(first) << 24 | args.bits(first + 1) << 16 | args.bits(first + 2) << 8 | args.bits(first + 3);
}

// An unknown code leaves the template as it is.
void setTemplateField(Args args) {
    switch (args.code<ParticleCode>(2)) {
    case ParticleCode::Position: particleTemplate.position = args.vector3(3); break;
    case ParticleCode::Velocity: particleTemplate.velocity = args.vector3(3); break;
    case ParticleCode::Size: particleTemplate.size = args.vector2(3); break;
    case ParticleCode::Rotation: particleTemplate.rotation = args.number(3); break;
    case ParticleCode::Spin: particleTemplate.spin = args.number(3); break;
    case ParticleCode::Colour: particleTemplate.colour = unmaskedColour(args, 3); break;
    case ParticleCode::Lifetime: particleTemplate.lifetime = args.number(3); break;
    }
}

} // namespace

// A system needs a current scene and a current material, but is added to a document just if there
// is one. A call with fewer than three arguments gets false rather than being declined, provided
// that there is a scene.
int newParticleSystem(Args args) {
    const std::string_view name = nameArgument(args, 2);
    Scene* scene = CurrentState::scene();
    if (!scene) return Declined;
    if (args.count() < 3) return args.results(false);
    Material* material = CurrentState::material();
    if (!material) return Declined;

    // The script's number is inverted for the constructor: 50 becomes 0.02.
    const auto system = makeRef<ParticleSystem>(name, 1 / args.number(3));
    system->setMaterial(material);
    scene->addParticleSystem(*system);
    if (Document3D* document = CurrentState::document()) document->addParticleSystem(system);
    CurrentState::setParticleSystem(system.get());
    return args.results(system->id());
}

int newParticle(Args) {
    if (ParticleSystem* system = CurrentState::particleSystem()) system->addParticle(particleTemplate);
    return 0;
}

int newEmitter(Args args) {
    if (args.count() == 1) {
        ParticleEmitter* emitter = CurrentState::emitter();
        if (!emitter) return Declined;
        emitter->emitOne();
        return 0;
    }
    const std::string_view name = nameArgument(args, 3);
    Document3D* document = CurrentState::document();
    // Argument 2 has to be a number, but its value is not used here.
    if (!args.isNumber(2) || !document || !CurrentState::particleSystem()) return Declined;
    return args.results(addEmitter(*document, name).id());
}

int copyEmitter(Args args) {
    const std::string_view name = nameArgument(args, 2);
    // Must be read before addEmitter, which makes the new emitter current; read later, it would be
    // the copy itself.
    const ParticleEmitter* source = CurrentState::emitter();
    Document3D* document = CurrentState::document();
    if (!source || !document) return Declined;
    ParticleEmitter& emitter = addEmitter(*document, name);
    emitter.copyFrom(*source);
    return args.results(emitter.id());
}

int freeParticles(Args args) {
    if (ParticleSystem* system = CurrentState::particleSystem(); system && args.count() == 2) system->clearParticles();
    return 0;
}

int setParticleSystem(Args args) {
    ParticleSystem* system = CurrentState::particleSystem();
    if (!system) return 0;
    const ParticleOperator op = operatorFrom(args);
    // Drift is a whole vector, while an operator takes two numbers from the arguments, so the
    // system gets the vector separately, before the operator is added.
    if (op.id == ParticleOperator::Id::Drift) system->setDrift(args.vector3(3));
    system->addOperator(op);
    return 0;
}

// Any count but two writes to the template, whether or not there is an emitter. With two arguments
// and no current emitter, the call goes on to setParticleSystem.
int setEmitter(Args args) {
    ParticleEmitter* emitter = CurrentState::emitter();
    if (args.count() != 2) setTemplateField(args);
    else if (emitter) emitter->setEmitting(args.flag(2));
    else return setParticleSystem(args);
    return 0;
}

} // namespace vek::api
