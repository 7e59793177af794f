#include "platform/model/model.h"

#include "base/chunk_file.h"
#include "platform/companion.h"
#include "platform/model/model_transfer.h"

#include <algorithm>

namespace vek {

namespace {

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
    ChunkFile answer(runCompanion("vek-import-x", file));
    Model model;
    forEachArray(model, [&]<class T>(std::vector<T>& values) {
        values = answer.readArray<T>(answer.readCount(sizeof(T)).value_or(0));
    });
    if (!isSound(model)) return std::nullopt;
    return model;
}

} // namespace vek
