/*
 * Makes the device's object for a shader on first request and keeps it, one for each set of
 * adaptive units that hold cube maps.
 */
#include "platform/effect/technique.h"

#include "base/text.h"

namespace vek::fx {

gpu::Shader* Shader::variant(gpu::Device& device, unsigned cubeUnits, std::string& errors) {
    const auto [entry, isNew] = variants.try_emplace(cubeUnits & code.adaptiveUnits);
    if (!isNew) return entry->second.get();
    gpu::ShaderSource source = code.source;
    for (int unit = 0; unit < gpu::SamplerCount; ++unit)
        if (entry->first >> unit & 1)
            replaceAll(source.glsl, format("2D ps_sampler%d;", unit), format("Cube ps_sampler%d;", unit));
    // A refusal is stored as well, so a later call returns null without filling `errors` again.
    entry->second = device.createShader(source, errors);
    return entry->second.get();
}

} // namespace vek::fx
