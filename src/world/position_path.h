#pragma once

#include "base/vector.h"
#include "world/animation_path.h"

#include <array>

namespace vek {

/// Laid out as in the record. Tension, continuity and bias are carried along and take no part in the evaluation.
struct PathKey {
    float value = 0, time = 0;
    float tension = 0, continuity = 0, bias = 0;
    float easeIn = 0, easeOut = 0; ///< of the segment that begins at this key
};

/// A position over time: three independent channels of keys, for x, y and z.
class PositionPath final : public AnimationPath {
public:
    /// Appends to the channel of an axis (0 to 2). Keys are expected in the order of their times.
    void addKey(int axis, const PathKey& key);
    /// Takes over the keys and the way they are evaluated.
    void copyFrom(const PositionPath& source);
    void prepare() override;

    /// Moves the position to where the path is at a time, and returns whether every channel has reached its last key.
    /// Outside the duration, a path that does not loop stays where it was.
    bool evaluate(float time);
    /// The result of the latest evaluation. A channel without keys gives 0.
    Vector3 position() const { return position_; }

    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;

private:
    struct Channel {
        std::vector<PathKey> keys;
        size_t cursor = 0; ///< where the last search ended, so that playing a path costs a step or none

        size_t findKey(float time);
    };

    bool evaluateChannel(Channel& channel, float time, float& value) const;
    void interpolate(const std::vector<PathKey>& keys, size_t index, float time, float& value) const;

    std::array<Channel, 3> channels_;
    Vector3 position_;
};

} // namespace vek
