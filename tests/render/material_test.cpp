/*
 * Checks that a material record is written back as it was read, except for one byte per stage that
 * is worked out anew. A builder makes a complete record from a function that supplies each stage's
 * matrix and flag; a second helper passes the record through a material, and the tests compare the
 * resulting bytes. Values differ from field to field where they can, so that two fields swapped by
 * the reader or writer would show.
 */
#include "base/chunk_file.h"
#include "render/material.h"
#include "world/records.h"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

// What the tests vary in a stage. By default it holds the identity and is not in use, which is a
// consistent pair.
struct StoredStage {
    Matrix4 matrix;
    bool inUse = false;
};

/// A record with every field set, whose stages hold what `stage` gives for their number.
std::string fullRecord(const auto& stage) {
    std::string stages;
    for (int number = 0; number < Material::SlotCount; ++number) {
        // Runs through 0 to 3, so that both low bits occur set and clear, alone and together.
        const uint8_t flags = uint8_t(number % 4);
        const StoredStage stored = stage(number);
        stages += fields(0, flags, uint8_t(0), uint8_t(0), uint8_t(0), stored.matrix, stored.inUse, number * 3);
    }
    std::string names;
    // One name more than there are slots, hence the comparison with <=.
    for (int slot = 0; slot <= Material::SlotCount; ++slot) names += text("");
    return chunk(text("vekmaterial"), Colour{0.1f, 0.2f, 0.3f, 0.4f}, Colour{0.5f, 0.6f, 0.7f, 0.8f},
                 Colour{0.9f, 1, 0, 1}, Colour{0.25f, 0.5f, 0.75f, 0}, 7.5f, 11, 3, 4, 7, 12, 26, 6, 7, 8, 9, 5, 6,
                 true, 2.5f, 1, 3, 8, false, stages, names, 0.75f, 0.25f, 1.f, 0.5f, -0.5f, 2.f, text("other"), true, 0,
                 1, 1'065'353'216);
}

std::string readAndWrittenAgain(const std::string& record) {
    Material material;
    ChunkFile in(Bytes(record.begin(), record.end()));
    // Not an ASSERT, which returns without a value and so cannot stand in a function that returns
    // a string.
    EXPECT_TRUE(material.read(in));
    ChunkFile out;
    EXPECT_TRUE(material.write(out));
    return std::string(asText(out.bytes()));
}

// Never the identity, even for stage 0, because of the fixed 2 and -3; the stage number makes each
// matrix different.
Matrix4 moved(int stage) {
    return Matrix4::translation({float(stage), 2, -3});
}

TEST(Material, ARecordSurvivesARoundTripByteForByte) {
    // Odd stages are moved and marked as in use, even ones are neither. Flag and matrix agree
    // everywhere, so nothing may change.
    const std::string record = fullRecord([](int stage) {
        return stage % 2 == 1 ? StoredStage{moved(stage), true} : StoredStage{};
    });
    EXPECT_EQ(readAndWrittenAgain(record), record);
}

TEST(Material, ATransformIsInUseWhenItsMatrixIsNotTheIdentity) {
    // Whatever the record's byte says: stages 0 and 3 say it wrongly.
    const StoredStage stored[] = {{moved(0), false}, {moved(1), true}, {{}, false}, {{}, true}};
    const std::string record = fullRecord([&](int stage) { return stored[stage % 4]; });
    // The same record with each flag derived from its matrix: the moved stage 0 becomes true, and
    // the identity in stage 3 becomes false.
    const std::string expected = fullRecord([&](int stage) {
        const StoredStage& given = stored[stage % 4];
        return StoredStage{given.matrix, given.matrix != Matrix4()};
    });
    EXPECT_EQ(readAndWrittenAgain(record), expected);
}

} // namespace
} // namespace vek::test
