/*
 * Checks particle operators, systems and emitters on three levels: one operator on one particle,
 * records read and written as bytes, and pixels drawn by a Lua game. The record builders produce
 * the bytes handed to read, and the same strings are what write has to give back. The emitter
 * tests share a fixture whose mesh and system carry the names used in the record, so an emitter
 * delivers into system_ and the test looks there. Some tests set frameClock by hand, because what
 * is emitted depends on the time of the frame.
 */
#include "base/clock.h"
#include "render/mesh.h"
#include "script/script_host.h"
#include "support/drawing_game.h"
#include "world/document.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/records.h"

namespace vek::test {
namespace {

std::string systemRecord(const std::vector<std::string>& stepOperators,
                         const std::vector<std::string>& frameOperators) {
    return chunk(text("vekparticlesystem"), 7, 0.25f, text(""), text(""), text(""), counted(stepOperators),
                 counted(frameOperators), Vector4{1, 2, 3, 4}, text(""));
}

struct EmitterRecord {
    std::vector<std::string> operations;
    float frequency = 0, perFrame = 0;
    std::string mesh;

    std::string settings() const {
        return chunk(text("vekparticleemitter"), frequency, text("sparks"), counted(operations), 2.f, Box3{},
                     Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector2{3, 4}, 0x80402010, 100.f, 0.5f, 0.25f, 2.f, text(mesh),
                     perFrame, text(""));
    }
    // The node part follows the settings as a piece of its own, so that a test can compare the
    // settings alone. Its place {0, 0, 10} shifts every emitted particle: the template position
    // {1, 0, 0} comes out as {1, 0, 10}.
    std::string bytes() const { return settings() + NodeRecord{{0, 0, 10}}.bytes(); }
};

bool readFrom(StreamObject& object, const std::string& record) {
    ChunkFile file(Bytes(record.begin(), record.end()));
    return object.read(file);
}

std::string written(StreamObject& object) {
    ChunkFile file;
    object.write(file);
    return std::string(asText(file.bytes()));
}

TEST(ParticleOperator, EachChangesItsField) {
    const Particle start{.position = {2, 2, 2}, .spin = 4, .velocity = {0, 3, 4}, .age = 2, .lifetime = 3};
    const auto alpha = [](const Particle& p) { return float(p.colour >> 24); };
    // Expected values follow from start and a frame of 0.5. Operator 7 with 1 fades from age 1 to
    // lifetime 3, so at age 2 half of 255 is left, cut to 127. Operator 8 with 8 gives 2 / 8 of
    // 255, cut to 63; with 2.25, less than a frame away, it gives 255 and not 226. Operators 4 to
    // 6 take a limit and a side: at position 2, false acts above limit 0, while true does nothing
    // there but acts below limit 3, turning velocity 4 into -2.
    const struct {
        std::string record;
        float (*field)(const Particle&);
        float expected;
    } cases[] = {
        {fields(1), [](const Particle& p) { return float(p.dead); }, 1},
        {fields(2, Vector3{0, -1, 0}), [](const Particle& p) { return p.velocity.y; }, 2},
        {fields(3), [](const Particle& p) { return p.position.x; }, 2},
        {fields(4, 0.f, 0.5f, false), [](const Particle& p) { return p.position.x; }, -2},
        {fields(5, 0.f, 0.5f, true), [](const Particle& p) { return p.velocity.y; }, 3},
        {fields(6, 3.f, 0.5f, true), [](const Particle& p) { return p.velocity.z; }, -2},
        {fields(7, 1.f), alpha, 127},
        {fields(8, 8.f), alpha, 63},
        {fields(8, 2.25f), alpha, 255},
        {fields(9, 1.f), [](const Particle& p) { return p.scale; }, 0.5f},
        {fields(10, 8.f), [](const Particle& p) { return p.scale; }, 0.25f},
        {fields(11), [](const Particle& p) { return p.rotation; }, 0.3f * Pi},
        {fields(12, 1.f, 2.f), [](const Particle& p) { return p.size.x; }, 7},
        {fields(13, 0.5f), [](const Particle& p) { return p.velocity.z; }, 2},
        {fields(14, 3.f), [](const Particle& p) { return p.rotation; }, 1.5f},
        {fields(15, 0.5f), [](const Particle& p) { return p.spin; }, 2},
        {fields(16, Vector3{0, 1, 0}, Vector3{5, 0, 0}), [](const Particle& p) { return p.velocity.y; }, 4},
    };
    for (const auto& c : cases) {
        ChunkFile file(Bytes(c.record.begin(), c.record.end()));
        ParticleOperator op;
        ParticleOperator::Context context{.frameTime = 0.5f};
        // read is given context.drift and run the whole context, so both calls have to share one
        // context.
        op.read(file, context.drift);
        Particle particle = start;
        op.run({&particle, 1}, context);
        EXPECT_FLOAT_EQ(c.field(particle), c.expected) << "operator " << int(op.id);
    }
}

TEST(ParticleSystem, StepsAndFillsGapsFromTheEnd) {
    const auto system = makeRef<ParticleSystem>("", 0.25f);
    for (const float lifetime : {0.25f, 2.f, 3.f, 0.1f, 5.f, 0.f})
        system->addParticle({.velocity = {1, 0, 0}, .lifetime = lifetime});
    // One step of 0.25 ends the lifetimes 0.25, 0.1 and 0. The last particle moves into each gap
    // and is itself checked again: 0 fills the first place and goes, then 5 fills it, and 0.1 goes
    // from the end, leaving 5, 2, 3. Position 1 shows that velocity counts per step, not per
    // second.
    system->fire();
    std::vector<float> lifetimes;
    for (const Particle& particle : system->particles()) lifetimes.push_back(particle.lifetime);
    EXPECT_EQ(lifetimes, (std::vector<float>{5, 2, 3}));
    EXPECT_EQ(system->particles()[0].position.x, 1);

    system->clearParticles();
    system->addOperator({ParticleOperator::Id::WrapAge});
    system->addParticle({.age = 4.75f, .lifetime = 2});
    // The first particle reaches age 5 and wraps at lifetime 2 to 1. For this second one, age
    // divided by lifetime is far beyond the range of a float, and it must still survive the step.
    system->addParticle({.age = 1e30f, .lifetime = 1e-30f});
    system->fire();
    ASSERT_EQ(system->particles().size(), 2);
    EXPECT_EQ(system->particles()[0].age, 1);
}

TEST(ParticleSystem, RecordSurvivesARoundTrip) {
    const std::string drift = fields(2, Vector3{1, 2, 3}), wall = fields(5, 1.f, 0.5f, true), fade = fields(7, 1.f);
    const std::string jitter = fields(16, Vector3{1, 2, 3}, Vector3{4, 5, 6});
    const auto system = makeRef<ParticleSystem>("", 0);
    ASSERT_TRUE(readFrom(*system, systemRecord({fade, drift, fields(99)}, {wall, jitter})));
    // Operators are sorted by their kind, not by the list they were read from: 2 and 5 come out in
    // the first list, 7 and 16 in the second, and the unknown 99 is dropped.
    EXPECT_EQ(written(*system), systemRecord({drift, wall}, {fade, jitter}));
    // The tag is compared with case, and a negative operator count is refused.
    EXPECT_FALSE(readFrom(*system, chunk(text("VekParticleSystem"))));
    EXPECT_FALSE(readFrom(*system, chunk(text("vekparticlesystem"), 0, 1.f, text(""), text(""), text(""), -1)));
}

class Emitter : public testing::Test {
protected:
    Emitter() { document_.addMesh(tetrahedron()); }
    // This body runs before the members are destroyed, so the documents are deleted while host_
    // still exists.
    ~Emitter() override { Document3D::deleteAll(); }

    static Ref<Mesh> tetrahedron() {
        const auto mesh = makeRef<Mesh>();
        mesh->setName("tetrahedron");
        mesh->makeTetrahedron();
        return mesh;
    }

    Ref<ParticleEmitter> load(const EmitterRecord& record) {
        const auto emitter = makeRef<ParticleEmitter>("", nullptr);
        EXPECT_TRUE(readFrom(*emitter, record.bytes()));
        return emitter;
    }

    Particle emit(const std::vector<std::string>& operations) {
        // Particles pile up in system_ over the calls of a test, so the newest is taken from the
        // end. It is returned as a copy, since the next emission may move the stored ones.
        load({.operations = operations, .mesh = "tetrahedron"})->emitOne();
        return system_.particles().back();
    }

    ScriptHost host_;
    Document3D& document_ = Document3D::create(0);
    ParticleSystem& system_ = document_.addParticleSystem(makeRef<ParticleSystem>("sparks", 1));
};

TEST_F(Emitter, RunsItsProgramOnTheTemplate) {
    frameClock.time = 0.25;
    EXPECT_EQ(emit({}).position, (Vector3{1, 0, 10}));
    EXPECT_EQ(
        emit({fields(1, 3.f, 1), fields(2, 2.f, 8), fields(6, 1, 8), fields(7, 1, 17), fields(12, 21, 1)}).lifetime, 9);
    // The wave reads the frame time set above: Pi / 4 + 0.25 * Pi is Pi / 2, whose sine 1 times 3
    // gives 3.
    EXPECT_FLOAT_EQ(emit({fields(5, Pi / 4, Pi, 3.f, 10)}).position.y, 3);
    EXPECT_EQ(emit({fields(4, 0x77FF2030, 0x00FF0000, 2), fields(11, 20, 2)}).colour, 0x00FF2030);
    EXPECT_EQ(emit({fields(1, 6.f, 1), fields(13, 1)}).position, (Vector3{0, 1, 11}));
    EXPECT_EQ(emit({fields(1, -3.f, 1), fields(13, 1)}).position, (Vector3{1, 1, 10}));
    EXPECT_NEAR(emit({fields(14, 1)}).velocity.x, -1 / std::sqrt(3), 1e-5);
    // An operation with a target of 0, 23 or -1 changes nothing, so the scale of 2 from the record
    // stays.
    EXPECT_EQ(emit({fields(9), fields(1, 5.f, 0), fields(1, 5.f, 23), fields(11, 19, -1)}).scale, 2);

    float highest = 0;
    // If the draws spread evenly from 1 to 2, the chance that 200 of them all stay below 1.9 is
    // under one in a billion.
    for (int i = 0; i < 200; ++i) highest = std::max(highest, emit({fields(3, 1.f, 2.f, 22)}).age);
    EXPECT_NEAR(highest, 1.95, 0.05) << "only half of the range is reached";
}

TEST_F(Emitter, EmitsByTimerAndOnceAFrame) {
    Ref<ParticleEmitter> emitter = load({.frequency = 16, .perFrame = 2.9f});
    host_.advance(0.5f);
    EXPECT_EQ(system_.particles().size(), 8);
    // A float cannot hold this time, so an emitter that remembered it as a float would take the
    // second call for a new frame. As it is, 2.9 is cut to 2 and only one call emits: 8 + 2 = 10.
    frameClock.time = 100'000.001;
    emitter->emitPerFrame();
    emitter->emitPerFrame();
    EXPECT_EQ(system_.particles().size(), 10);
    // Dropping the last reference also has to stop the timer, or the next advance would add
    // particles.
    emitter = nullptr;
    host_.advance(0.5f);
    EXPECT_EQ(system_.particles().size(), 10);

    // Converting NaN, infinity or a number too large to an integer is undefined in C++, so the
    // count must be checked first. The four together add just one full load of 65,536.
    for (const float count : {-1.f, NAN, INFINITY, 1e9f}) load({.perFrame = count})->emitPerFrame();
    EXPECT_EQ(system_.particles().size(), 10 + 65'536);
}

TEST_F(Emitter, AFrameOfALongProgramEmitsFewer) {
    const struct {
        // A frame has a budget of 65,536 * 64 = 4,194,304 operations: 65 per particle leave 64,527
        // particles, and 20,000 leave 209. An empty program must not divide by zero.
        size_t operations, emitted;
    } cases[] = {{0, 65'536}, {64, 65'536}, {65, 64'527}, {2'000, 2'097}, {20'000, 209}};
    for (const auto& c : cases) {
        system_.clearParticles();
        frameClock.time += 1;
        load({.operations = std::vector(c.operations, fields(1, 2.f, 1)), .perFrame = 65'536})->emitPerFrame();
        EXPECT_EQ(system_.particles().size(), c.emitted) << c.operations << " operations";
    }
}

TEST_F(Emitter, RecordSurvivesARoundTrip) {
    const EmitterRecord record{{fields(2, 1.f, 9), fields(3, 1.f, 2.f, 10), fields(4, 1, 2, 20),
                                fields(5, 1.f, 2.f, 3.f, 4), fields(7, 1, 2), fields(14, 3)},
                               4,
                               1.5f,
                               "tetrahedron"};
    EXPECT_TRUE(written(*load(record)).starts_with(record.settings()));
}

// At four pixels a unit around (64, 64), the red particles at y 8, z 4 are centred on (80, 32).
// Size 4 by 1 reaches 16 pixels sideways and 4 up and down, so 65 and 94 are red while 62 and row
// 26 are black. The blue one, centred on (32, 96), is turned a quarter and therefore tall: row 81
// is blue, column 38 black.
TEST(Particles, FaceAMovedAndTurnedCameraFromWhereTheyAre) {
    EXPECT_TRUE(DrawingGame().draws(R"lua(
        new(262, "scene") new(260, "camera") set(260, 262, math.pi / 2, 1, 1, 100)
        lookFrom(16, 0, 0) -- from here, a unit at the origin is four pixels, and +z is to the right
        material()
        expect(new(5888, "sparks"), false)
        new(5888, "sparks", 50)
        set(5889, 4610, 1000) set(5889, 4864, 4, 1) set(5889, 276, 255, 255, 0, 0) set(5889, 279, 0, 8, 4)
        for i = 1, 300 do new(5889) end
        set(5889, 276, 255, 0, 0, 255) set(5889, 279, 0, -8, -8) set(5889, 1, math.pi / 2)
        new(5889)
        acrossReset(function(when)
            capture("particles" .. when, render)
            expectPixel(65, 29, 0xFF0000) expectPixel(94, 35, 0xFF0000)
            expectPixel(62, 32, 0) expectPixel(80, 26, 0)
            expectPixel(32, 81, 0x0000FF) expectPixel(38, 96, 0)
        end)

        free(5888, true) set(5888, 2)
        new(11777, 0, "emitter") new(11777)
        capture("emitted", render)
        expectPixel(64, 64, 0xFFFFFF) expectPixel(80, 32, 0)
        set(5889, false) new(11777)
        capture("drawn once", render)
        expectPixel(64, 64, 0))lua"));
}

} // namespace
} // namespace vek::test
