#include "platform/model/model.h"

#include "platform/companion.h"
#include "platform/model/model_transfer.h"

#include <algorithm>

namespace vek {

namespace {

/// The importer's answer, read strictly: an array may claim only the bytes that follow its count, so nothing is
/// allocated for values that are not there.
class Answer {
public:
    explicit Answer(ByteView bytes) : rest_(bytes) {}

    template <class T> std::vector<T> readArray() {
        uint32_t count = 0;
        if (!take(&count, sizeof count) || count > rest_.size() / sizeof(T)) {
            sound_ = false;
            return {};
        }
        std::vector<T> values(count);
        take(values.data(), count * sizeof(T));
        return values;
    }
    /// Whether every array was there, and nothing else.
    bool isWhole() const { return sound_ && rest_.empty(); }

private:
    bool take(void* destination, size_t size) {
        if (size > rest_.size()) return false;
        std::copy_n(rest_.data(), size, static_cast<uint8_t*>(destination));
        rest_ = rest_.subspan(size);
        return true;
    }

    ByteView rest_;
    bool sound_ = true;
};

bool isSound(const Model& model) {
    const size_t vertices = model.positions.size();
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == vertices; };
    return fits(model.normals) && fits(model.colours) && fits(model.uvs) && !model.attributes.empty() &&
           model.indices.size() == model.attributes.size() * 3 && std::ranges::max(model.indices) < vertices &&
           std::ranges::all_of(model.positions, &Vector3::isFinite);
}

} // namespace

std::optional<Model> decodeXModel(ByteView file) {
    if (!asText(file).starts_with("xof ")) return std::nullopt;
    const Bytes bytes = runCompanion("vek-import-x", file);
    Answer answer(bytes);
    Model model;
    forEachArray(model, [&]<class T>(std::vector<T>& values) { values = answer.readArray<T>(); });
    if (!answer.isWhole() || !isSound(model)) return std::nullopt;
    return model;
}

} // namespace vek
