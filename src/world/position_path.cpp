/*
 * Plays back a position from three channels of timed keys, and stores those keys in a chunk.
 * `evaluate` checks the time against the duration, then lets each channel find its current key and
 * blend towards the next one in the path's mode. Each channel remembers its last key, so
 * evaluation changes the path even though the keys stay the same. Reading does not set the
 * duration; `prepare` derives it from the keys and belongs between reading and evaluating.
 */
#include "world/position_path.h"

#include "base/fatal.h"
#include "base/number.h"

#include <algorithm>

namespace vek {

namespace {

constexpr std::string_view RecordTag = "vekpath";
// Keys are written as raw bytes and read back as seven numbers, so the struct must have no
// padding.
static_assert(sizeof(PathKey) == 7 * sizeof(float));

/// Speeds up over the first `in` of a segment and slows down over the last `out`.
float ease(float u, float in, float out) {
    const float sum = in + out;
    if (sum == 0) return u;
    // Overlapping ramps are shrunk to fill the segment exactly: 1 and 1 become 0.5 and 0.5.
    if (sum > 1) in /= sum, out /= sum;
    // This factor makes the three pieces meet and the curve end at 1. With both ramps 0.25 it is
    // 2/3: the first piece reaches 1/6 at u = 0.25, where the middle one starts, and u = 0.5 gives
    // 0.5.
    const float k = 1 / (2 - in - out);
    if (u < in && in != 0) return k / in * u * u;
    if (u < 1 - out || out == 0) return k * (2 * u - in);
    return 1 - k / out * (1 - u) * (1 - u);
}

float cosineBlend(float from, float to, float u) {
    const float share = 0.5f - 0.5f * std::cos(Pi * u);
    return to * share + from * (1 - share);
}

float catmullRom(float before, float from, float to, float after, float u) {
    // The weights add up to 2, hence the division. The curve passes through `from` at 0 and `to`
    // at 1; the values 0, 1, 2, 3 give 1.5 halfway.
    const float u2 = u * u, u3 = u2 * u;
    return ((-u + 2 * u2 - u3) * before + (2 - 5 * u2 + 3 * u3) * from + (u + 4 * u2 - 3 * u3) * to +
            (u3 - u2) * after) /
           2;
}

/// Number by number, so that a key cut short by the end of its chunk is filled with zeros.
PathKey readKey(ChunkFile& file) {
    std::array<float, sizeof(PathKey) / sizeof(float)> numbers;
    for (float& number : numbers) number = file.read<float>();
    return std::bit_cast<PathKey>(numbers);
}

} // namespace

void PositionPath::addKey(int axis, const PathKey& key) {
    channels_[axis].keys.push_back(key);
    setDuration(std::max(duration(), key.time));
}

void PositionPath::copyFrom(const PositionPath& source) {
    // The search positions come along with the keys, but the name and the latest position do not.
    channels_ = source.channels_;
    setMode(source.mode());
    setLoops(source.loops());
    setDuration(source.duration());
}

void PositionPath::prepare() {
    setDuration(0);
    // Looks at the last key of each channel, and so relies on keys in the order of their times.
    for (const Channel& channel : channels_)
        if (!channel.keys.empty()) setDuration(std::max(duration(), channel.keys.back().time));
}

bool PositionPath::evaluate(float time) {
    if (loops() && isInstant()) return false;
    // Put as a negation so that a time that is not a number also leaves the position alone.
    if (!loops() && !(time >= 0 && time <= duration())) return true;
    bool finished = !loops();
    // `&=` does not short-circuit, so the later axes are still evaluated when an earlier one is
    // unfinished. A looping path starts from false and never reports an end.
    for (int axis = 0; axis < 3; ++axis) finished &= evaluateChannel(channels_[axis], time, position_[axis]);
    return finished;
}

// Needs at least one key. The first loop may overshoot by one and the second steps back: with keys
// at 0, 1 and 2, time 1.5 moves the cursor to 2 and then to 1. Times before the first key give 0,
// those past the last give the last index.
size_t PositionPath::Channel::findKey(float time) {
    while (cursor + 1 < keys.size() && keys[cursor].time < time) ++cursor;
    while (cursor > 0 && time < keys[cursor].time) --cursor;
    return cursor;
}

bool PositionPath::evaluateChannel(Channel& channel, float time, float& value) const {
    if (channel.keys.empty()) return true;
    const PathKey& last = channel.keys.back();
    // Each channel wraps at its own last key, so channels of different length repeat
    // independently. With a last key at 2, time 5 becomes 1.
    if (loops() && last.time > 0) time = std::fmod(time, last.time);
    const size_t index = channel.findKey(time);
    const bool finished = index + 1 == channel.keys.size();
    if (finished) value = last.value;
    else interpolate(channel.keys, index, time, value);
    return finished;
}

void PositionPath::interpolate(const std::vector<PathKey>& keys, size_t index, float time, float& value) const {
    const PathKey &from = keys[index], &to = keys[index + 1];
    // At the ends a looping path borrows the neighbour from the other end, while others repeat the
    // end key. The caller guarantees that `index + 1` exists.
    const PathKey& before = index > 0 ? keys[index - 1] : loops() ? keys.back() : from;
    const PathKey& after = index + 2 < keys.size() ? keys[index + 2] : loops() ? keys.front() : to;
    // Two keys at the same time make a jump.
    float u = to.time == from.time ? 0 : (time - from.time) / (to.time - from.time);
    switch (mode()) {
    case Mode::Linear: value = from.value + (to.value - from.value) * u; break;
    case Mode::Cosine: value = cosineBlend(from.value, to.value, u); break;
    case Mode::EasedSpline: u = ease(u, from.easeIn, from.easeOut); [[fallthrough]];
    case Mode::Spline: value = catmullRom(before.value, from.value, to.value, after.value, u); break;
    }
}

bool PositionPath::read(ChunkFile& file) {
    file.beginChunk();
    if (!equalsIgnoreCase(file.readString(), RecordTag))
        fatalMessage("Invalid header for position path: %s", name().c_str());
    setName(file.readString());
    setMode(file.read<Mode>());
    bool sound = true;
    for (Channel& channel : channels_) {
        const std::optional<size_t> count = file.readCount(sizeof(PathKey));
        sound = count.has_value();
        if (!sound) break;
        // Replacing the whole channel also resets its cursor, which could otherwise point past the
        // new keys.
        channel = {std::vector<PathKey>(*count)};
        for (PathKey& key : channel.keys) key = readKey(file);
    }
    file.endChunk();
    return sound;
}

bool PositionPath::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.writeString(RecordTag);
    file.writeString(name());
    file.write(mode());
    for (const Channel& channel : channels_) {
        file.write(int32_t(channel.keys.size()));
        file.writeBytes(bytesOf(channel.keys));
    }
    file.endWriteChunk();
    return true;
}

} // namespace vek
