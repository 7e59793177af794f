/*
 * Runs a short list of operations over a particle and eight registers, all seen as slots of four
 * bytes. Operations come in through addOperation(), also when read from a file, and are carried
 * out in that order, so a later one sees what an earlier one stored. One table of stored
 * parameters serves reading, writing and the check for known ids, which keeps the three in step.
 * Registers are not reset between runs, so a program can accumulate values.
 */
#include "world/emitter_program.h"

#include "base/clock.h"
#include "render/mesh.h"

#include <cstring>

namespace vek {

namespace {

using Id = EmitterOperation::Id;
using Slot = EmitterOperation::Slot;

/// Visits the parameters that a record holds for the operation, in their order. False for an unknown id.
bool forEachStored(auto& op, auto visit) {
    // A new id needs a case here as well as in run(); without one, addOperation() drops it. The
    // order of visits is the order in the record, and the comma operator guarantees it from left
    // to right.
    switch (op.id) {
    case Id::Set:
    case Id::SetAlias: visit(op.values[0]), visit(op.slot); return true;
    case Id::Random: visit(op.values[0]), visit(op.values[1]), visit(op.slot); return true;
    case Id::RandomColour: visit(op.colours), visit(op.slot); return true;
    case Id::Oscillate: visit(op.values), visit(op.slot); return true;
    // Here the target comes before the source, whereas the operations above store their values
    // first and the slot last.
    case Id::Multiply:
    case Id::Add:
    case Id::Copy:
    case Id::CopyAlias: visit(op.slot), visit(op.source); return true;
    case Id::VertexPosition:
    case Id::VertexNormal: visit(op.slot); return true;
    }
    return false;
}

// Slots are untyped, so that a colour survives its way through a register.
float load(const void* field) {
    float value;
    // Copying the bytes avoids reading a colour or register through a pointer of the wrong type.
    std::memcpy(&value, field, sizeof value);
    return value;
}

void store(void* field, auto value) {
    // A wider value would run over into the neighbouring field of the particle or the next
    // register.
    static_assert(sizeof value == sizeof(float));
    std::memcpy(field, &value, sizeof value);
}

/// The alpha is 0; existing content depends on it.
Argb randomColour(Argb base, Argb range) {
    Argb colour = 0;
    for (const int shift : {16, 8, 0}) {
        // With a base of 200, a range of 200 and a draw of 0.5 the sum is 300. It is cut to 255
        // below, since a larger number would spill into the bits of the next channel.
        const float channel = float(base >> shift & 255) + randomHalfUnit() * float(range >> shift & 255);
        colour |= Argb(std::min(channel, 255.f)) << shift;
    }
    return colour;
}

float oscillation(const std::array<float, 3>& values) {
    const auto [phase, frequency, amplitude] = values;
    // Computed from the clock alone, so the result does not depend on how often the program has
    // run. An amplitude of 2 swings between -2 and 2.
    return float(std::sin(frequency * frameClock.time + phase)) * amplitude;
}

void takeVertex(Vector3& target, std::span<const Vector3> vertices, int count, float index) {
    // Wraps the index in both directions. With 5 vertices, 7.9 becomes 7 and then 2, while -1
    // gives -1 % 5 + 5 = 4. An empty mesh leaves the target as it was.
    if (count > 0) target = vertices[(truncateToInt(index) % count + count) % count];
}

} // namespace

void EmitterProgram::addOperation(const EmitterOperation& operation) {
    // The empty visitor turns the table into a pure test of the id, so run() meets known ids only.
    if (forEachStored(operation, [](const auto&) {})) operations_.push_back(operation);
}

void EmitterProgram::run(Particle& particle, const Mesh* mesh) {
    for (const EmitterOperation& operation : operations_) run(operation, particle, mesh);
}

void EmitterProgram::run(const EmitterOperation& op, Particle& particle, const Mesh* mesh) {
    // Both slots are resolved for every operation, though many have no source. A missing source is
    // therefore tested just where it is used, while a missing target ends the operation at once.
    void* target = field(op.slot, particle);
    const void* source = field(op.source, particle);
    if (!target) return;
    switch (op.id) {
    case Id::Set:
    case Id::SetAlias: store(target, op.values[0]); break;
    case Id::Random: store(target, op.values[0] + op.values[1] * randomHalfUnit()); break;
    case Id::RandomColour: store(target, randomColour(op.colours[0], op.colours[1])); break;
    case Id::Oscillate: store(target, oscillation(op.values)); break;
    case Id::Multiply:
        if (source) store(target, load(target) * load(source));
        break;
    case Id::Add:
        if (source) store(target, load(target) + load(source));
        break;
    case Id::Copy:
    case Id::CopyAlias:
        if (source) store(target, load(source));
        break;
    case Id::VertexPosition:
        // The slot is not written here: it holds the vertex number, and the result goes to the
        // particle's position.
        if (mesh) takeVertex(particle.position, mesh->positions(), mesh->vertexCount(), load(target));
        break;
    case Id::VertexNormal:
        // As above, but the normal becomes the velocity.
        if (mesh) takeVertex(particle.velocity, mesh->normals(), mesh->vertexCount(), load(target));
        break;
    }
}

void* EmitterProgram::field(Slot slot, Particle& particle) {
    switch (slot) {
    case Slot::PositionX: return &particle.position.x;
    case Slot::PositionY: return &particle.position.y;
    case Slot::PositionZ: return &particle.position.z;
    case Slot::VelocityX: return &particle.velocity.x;
    case Slot::VelocityY: return &particle.velocity.y;
    case Slot::VelocityZ: return &particle.velocity.z;
    case Slot::Rotation: return &particle.rotation;
    case Slot::Spin: return &particle.spin;
    case Slot::Width: return &particle.size.x;
    case Slot::Height: return &particle.size.y;
    case Slot::Scale: return &particle.scale;
    case Slot::Colour: return &particle.colour;
    case Slot::Lifetime: return &particle.lifetime;
    case Slot::Age: return &particle.age;
    }
    // Registers 1 to 8 map to 0 to 7. Slot 0 wraps round to a huge unsigned number, so the one
    // comparison below rejects it together with numbers past the last slot, such as 23.
    const size_t index = size_t(slot) - 1;
    return index < registers_.size() ? &registers_[index] : nullptr;
}

bool EmitterProgram::read(ChunkFile& file) {
    // The size given is that of an id, the least that the loop reads for one operation.
    const std::optional<size_t> count = file.readCount(sizeof(Id));
    for (size_t i = 0; i < count.value_or(0); ++i) {
        EmitterOperation operation{.id = file.read<Id>()};
        // The id has to be known by now, because it decides which parameters follow. For an
        // unknown id nothing more is read.
        forEachStored(operation, [&](auto& parameter) { file.readInto(parameter); });
        addOperation(operation);
    }
    return count.has_value();
}

void EmitterProgram::write(ChunkFile& file) const {
    // This count matches what follows, since the list holds no operation that the table does not
    // know.
    file.write(int32_t(operations_.size()));
    for (const EmitterOperation& operation : operations_) {
        file.write(operation.id);
        forEachStored(operation, [&](const auto& parameter) { file.write(parameter); });
    }
}

} // namespace vek
