#include "base/chunk_file.h"
#include "render/material.h"
#include "world/records.h"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

TEST(Material, ARecordSurvivesARoundTripByteForByte) {
    std::string stages;
    for (int stage = 0; stage < Material::SlotCount; ++stage) {
        const uint8_t flags = uint8_t(stage % 4);
        stages += fields(0, flags, uint8_t(0), uint8_t(0), uint8_t(0), Matrix4::translation({float(stage), 2, -3}),
                         stage % 2 == 1, stage * 3);
    }
    std::string names;
    for (int slot = 0; slot <= Material::SlotCount; ++slot) names += text("");
    const std::string record = chunk(
        text("vekmaterial"), Colour{0.1f, 0.2f, 0.3f, 0.4f}, Colour{0.5f, 0.6f, 0.7f, 0.8f}, Colour{0.9f, 1, 0, 1},
        Colour{0.25f, 0.5f, 0.75f, 0}, 7.5f, 11, 3, 4, 7, 12, 26, 6, 7, 8, 9, 5, 6, true, 2.5f, 1, 3, 8, false, stages,
        names, 0.75f, 0.25f, 1.f, 0.5f, -0.5f, 2.f, text("other"), true, 0, 1, 1'065'353'216);

    Material material;
    ChunkFile in(Bytes(record.begin(), record.end()));
    ASSERT_TRUE(material.read(in));
    ChunkFile out;
    ASSERT_TRUE(material.write(out));
    EXPECT_EQ(asText(out.bytes()), record);
}

} // namespace
} // namespace vek::test
