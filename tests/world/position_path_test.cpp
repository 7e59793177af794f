/*
 * Checks paths that give a position over time from separate keys for x, y and z, and the records
 * they are stored in. Most tests fill only channel 0 and read x back through xAt, which evaluates
 * first because position returns the result of the last evaluation.
 */
#include "base/fatal.h"
#include "world/position_path.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

using enum AnimationPath::Mode;

Ref<PositionPath> pathOf(AnimationPath::Mode mode, std::initializer_list<PathKey> xKeys) {
    auto path = makeRef<PositionPath>();
    path->setMode(mode);
    for (const PathKey& key : xKeys) path->addKey(0, key);
    return path;
}

float xAt(PositionPath& path, float time) {
    path.evaluate(time);
    return path.position().x;
}

TEST(PositionPath, InterpolatesByMode) {
    // At time 0.5 a quarter of the way is done. The spline takes half the difference, 5, as slope
    // at both ends: 1.5625 + 0.09375 * 5 = 2.031. Plain Spline ignores the eases, and eases of 3
    // that add up to more than the whole way still pass the middle at 5.
    const struct {
        AnimationPath::Mode mode;
        float ease, time, value;
    } cases[] = {
        {Linear, 0, 0.5f, 2.5f},           {Cosine, 0, 1, 5},
        {Cosine, 0, 0.5f, 1.464f},         {Spline, 0.2f, 0.5f, 2.031f},
        {EasedSpline, 0, 0.5f, 2.031f},    {EasedSpline, 0.2f, 0.2f, 0.1706f},
        {EasedSpline, 0.2f, 1.8f, 9.829f}, {EasedSpline, 3, 1, 5},
    };
    for (const auto& c : cases) {
        const auto path = pathOf(c.mode, {{.value = 0, .time = 0, .easeIn = c.ease, .easeOut = c.ease}, {10, 2}});
        EXPECT_NEAR(xAt(*path, c.time), c.value, 1e-3) << int(c.mode) << " at " << c.time;
    }
}

TEST(PositionPath, FindsItsKeysInAnyOrderOfTimes) {
    // Two keys share time 2: exactly there the first one counts, and after it the second, so 2.5
    // gives 7.5. The times jump back and forth on one path, so no earlier search may mislead a
    // later one.
    const auto path = pathOf(Linear, {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {8, 3}});
    const float cases[][2] = {{2.5f, 7.5f}, {0.25f, 0.25f}, {2, 2}, {3, 8}, {1, 1}, {0, 0}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(xAt(*path, time), value) << time;
}

TEST(PositionPath, FinishesWithItsLongestChannel) {
    const auto path = pathOf(Linear, {{0, 0}, {4, 2}});
    path->addKey(1, {0, 0});
    path->addKey(1, {10, 5});
    EXPECT_EQ(path->duration(), 5);
    EXPECT_TRUE(path->evaluate(5));
    EXPECT_FALSE(path->evaluate(4));
    // A time outside the path counts as finished and leaves the position of time 4 untouched: x
    // rests on its last key, y is 10 * 4 / 5.
    for (const float outside : {6.f, -1.f, NAN}) EXPECT_TRUE(path->evaluate(outside));
    EXPECT_EQ(path->position(), (Vector3{4, 8, 0}));
}

TEST(PositionPath, LoopsAroundItsLastKey) {
    const auto path = pathOf(Spline, {{0, 0}, {16, 2}, {32, 4}});
    path->setLoops(true);
    // Time 9 wraps at 4 to 1, halfway from 0 to 16. The key before the first is the last one, so
    // the slopes are (16 - 32) / 2 = -8 and (32 - 0) / 2 = 16, and 8 - 1 - 2 = 5.
    EXPECT_FALSE(path->evaluate(9));
    EXPECT_FLOAT_EQ(path->position().x, 5); // shaped by the last key on both sides
}

ChunkFile record(std::string_view tag, int32_t xCount, std::vector<float> numbers) {
    ChunkFile file;
    file.beginWriteChunk();
    file.writeString(tag);
    file.writeString("walk");
    file.write<int32_t>(1);
    file.write(xCount);
    file.writeBytes(bytesOf(numbers));
    file.endWriteChunk();
    return file;
}

TEST(PositionPath, ReadsAndWritesItsRecord) {
    // Each key takes seven floats, value and time first. The two closing zeros stand in for
    // integer counts, as 0.f and 0 have the same bytes.
    const std::vector<float> numbers = {3, 0, 1, 2, 3, 0.25f, 0.5f, 7, 4, 0, 0, 0, 0, 0, /* no y and z keys */ 0, 0};
    ChunkFile in(record("VekPath", 2, numbers).bytes()), out;
    PositionPath path;
    ASSERT_TRUE(path.read(in));
    EXPECT_FALSE(hasFailed());
    path.prepare();
    EXPECT_FLOAT_EQ(xAt(path, 1), 4);
    path.write(out);
    EXPECT_EQ(out.bytes(), record("vekpath", 2, numbers).bytes());
}

TEST(PositionPath, SurvivesDamagedRecords) {
    ChunkFile cutShort = record("vekpath", 1, {3, 2});
    cutShort.writeString("the record that follows");
    ChunkFile in(cutShort.bytes());
    PositionPath path;
    EXPECT_TRUE(path.read(in));
    // The chunk's end bounds the read, so a key cut short does not eat into the next record.
    EXPECT_EQ(in.readString(), "the record that follows");

    // Both counts must be refused before memory is reserved for them.
    for (const int count : {-1, 1 << 30}) {
        in = ChunkFile(record("vekpath", count, {}).bytes());
        EXPECT_FALSE(path.read(in));
    }
    in = ChunkFile(record("other", 0, {}).bytes());
    path.read(in);
    EXPECT_TRUE(hasFailed());
}

} // namespace
} // namespace vek
