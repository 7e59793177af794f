#pragma once

#include "platform/gpu/gl_object.h"
#include "platform/gpu/program_source.h"
#include "platform/gpu/uniforms.h"

#include <optional>
#include <unordered_map>

namespace vek::gpu {

struct Program {
    GlObject object;
    Uniforms uniforms;
    bool secondColour;
};

/// One program for each distinct state, made when it is first drawn with.
class ProgramCache {
public:
    explicit ProgramCache(Context& context) : context_(context) {}

    /// Null when the source does not compile; `errors` then says why.
    std::unique_ptr<Shader> createShader(const ShaderSource& source, std::string& errors);

    /// Puts the program for that state in use. Returns whether it is another than before.
    bool use(const ProgramKey& key, const PipelineState& state);
    /// Null when it could not be made.
    const Program* current() const { return current_ && current_->second ? &*current_->second : nullptr; }

private:
    using Programs = std::unordered_map<ProgramKey, std::optional<Program>, ProgramKey::Hash>;

    std::optional<Program> link(const ProgramSource& source);

    Context& context_;
    Programs programs_;
    const Programs::value_type* current_ = nullptr;
};

} // namespace vek::gpu
