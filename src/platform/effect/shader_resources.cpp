/*
 * Collects what one shader reads while it is translated, then binds it. Constants get their
 * registers at once, in the order of first use, whereas samplers get placeholder names that link
 * swaps for real units when the whole text is known. The constants are spans into the parameters'
 * storage, so new numbers written there in place are seen without linking again.
 */
#include "platform/effect/shader_resources.h"

#include "base/text.h"
#include "platform/gpu/states.h"

#include <algorithm>
#include <bitset>

namespace vek::fx {
namespace {

constexpr size_t MaxRegisters = 1024;
constexpr size_t MaxSamplersMentioned = 256;

} // namespace

int ShaderResources::registerOf(const Variable& parameter) {
    // The next free register is the count so far: after a parameter of four rows at 0, the next
    // starts at 4. A parameter seen before keeps its first register.
    const auto [entry, isNew] = firstRegisters_.try_emplace(&parameter, int(constants_.size()));
    if (!isNew) return entry->second;
    if (constants_.size() + size_t(parameter.type.registers()) > MaxRegisters)
        throw CompileError{parameter.line, "there are not enough constant registers for '" + parameter.name + "'"};
    // The storage must not be null, and its numbers must stay where they are while the spans are
    // in use.
    const double* next = parameter.storage->numbers.data();
    for (const Row& row : rowsOf(parameter.type, {})) {
        constants_.emplace_back(next, row.type.columns);
        next += row.type.columns;
    }
    return entry->second;
}

std::string ShaderResources::sampler(const SamplerElement& element, bool isCube) {
    // One element read both as flat and as cube gets two entries, and so two names.
    for (const Use& use : samplers_)
        if (use.element == element && use.isCube == isCube) return use.name;
    if (samplers_.size() == MaxSamplersMentioned) throw CompileError{element.variable->line, "too many samplers"};
    // The ending keeps names apart in a text search: "sampler1Pending" does not occur in
    // "sampler10Pending".
    return samplers_.emplace_back(Use{element, isCube, format("sampler%zuPending", samplers_.size())}).name;
}

std::string ShaderResources::declarations() const {
    std::string text;
    if (!constants_.empty())
        text = format("cbuffer %s { float4 constants[%zu]; };\n", profile_.constantsName().c_str(), constants_.size());
    for (const Use& use : samplers_) text += (use.isCube ? "samplerCUBE " : "sampler2D ") + use.name + ";\n";
    return text;
}

ShaderCode ShaderResources::link(std::string glsl, int line) const {
    std::vector<Use> uses = samplers_;
    std::erase_if(uses, [&](const Use& use) { return glsl.find(use.name) == glsl.npos; });
    // Counted after the unread ones are gone. The limit also guarantees that the search for a free
    // place below ends.
    if (uses.size() > gpu::SamplerCount) throw CompileError{line, "too many samplers"};
    // Those that ask for a register choose first, the others in the order of their declaration.
    std::ranges::sort(uses, {}, [](const Use& use) {
        return std::tuple(!use.element.variable->samplerRegister, use.element.variable->id, use.element.index,
                          use.isCube);
    });

    ShaderCode code{.constants = constants_};
    std::bitset<gpu::SamplerCount> taken;
    for (const Use& use : uses) {
        const std::optional<int> wish = use.element.variable->samplerRegister;
        // Register 2 and element 1 ask for place 3; if that is taken, 4 is tried, and so on,
        // wrapping round at the end.
        size_t place = wish ? (size_t(*wish) + use.element.index) % taken.size() : 0;
        while (taken[place]) place = (place + 1) % taken.size();
        taken.set(place);
        // The two stages share the units, so a vertex shader counts from the far end.
        const int unit = profile_.isVertex() ? gpu::SamplerCount - 1 - int(place) : int(place);
        replaceAll(glsl, use.name, format("ps_sampler%d", unit));
        code.samplers.push_back({use.element, unit});
    }
    code.source = {profile_.stage, std::move(glsl), profile_.version < 30};
    return code;
}

} // namespace vek::fx
