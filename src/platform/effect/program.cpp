/*
 * Carries one effect from its text to the passes that draw. Parsing fills a module; choosing a
 * technique builds the candidates one after another until one succeeds, and makes a pass runner
 * from it; begin, applyNextPass, commit and end then drive that runner on a device. Two facts in
 * Parts hold this together: the runner exists once a technique has been built, and the device
 * pointer is set only between begin and end, so the drawing calls do nothing outside that span.
 */
#include "platform/effect/program.h"

#include "base/fatal.h"
#include "platform/effect/effect_parser.h"
#include "platform/effect/pass_runner.h"
#include "platform/effect/technique_builder.h"
#include "platform/effect/translator.h"

#include <algorithm>
#include <utility>

namespace vek::fx {
namespace {

constexpr std::string_view CompiledMark = "\xFF\xFF\xFF\xFF";
constexpr size_t MaxTechniquesTried = 64;
constexpr size_t MaxWarningsShown = 20;

// Handed to each parse, which is how programs come to share the values of shared parameters.
Pool pool;

// Turns a refusal by the device into a CompileError, so that tryTechnique drops the technique just
// as it does after a failed build.
void createShaders(Technique& technique, gpu::Device& device) {
    for (Shader& shader : technique.shaders)
        if (std::string errors; !shader.variant(device, 0, errors))
            throw CompileError{shader.line, "the device refuses the shader: " + errors};
}

// A single null among the shaders is enough for the answer no.
bool setsPixelShader(const Assignment& assignment) {
    return assignment.state->target == State::Target::PixelShader &&
           std::ranges::count(assignment.shaders, nullptr) == 0;
}

} // namespace

struct Program::Parts {
    std::string name;
    Module module;
    std::vector<Parameter> parameters;
    bool hasChosen = false;
    // Declared after the module and before the runner, so that destruction runs the other way:
    // runner, technique, module.
    std::unique_ptr<Technique> technique;
    std::optional<PassRunner> runner;
    bool everyPassHasPixelShader = false;
    gpu::Device* device = nullptr; ///< between `begin` and `end`
    size_t nextPass = 0;

    void report(const char* severity, const CompileError& error) const {
        reportProblem("%s(%d): %s: %s", name.c_str(), error.line, severity, error.message.c_str());
    }

    void reportWarnings() {
        // Keeps the first ones: of 25 warnings, 20 are shown and 5 are dropped.
        module.warnings.resize(std::min(module.warnings.size(), MaxWarningsShown));
        for (const CompileError& warning : std::exchange(module.warnings, {})) report("warning", warning);
    }

    bool tryTechnique(const TechniqueText& text, Translator& translator, gpu::Device* target) {
        try {
            // Built aside, so that a throw here or in createShaders leaves technique and runner as
            // they were, and the next candidate can be tried.
            std::unique_ptr<Technique> candidate = buildTechnique(text, module, translator);
            if (target) createShaders(*candidate, *target);
            technique = std::move(candidate);
        } catch (const CompileError& error) {
            report("error", {error.line, error.message + " (technique '" + text.name + "')"});
            return false;
        }
        runner.emplace(*technique);
        // The check for no passes is needed because all_of is true for an empty list.
        everyPassHasPixelShader =
            !technique->passes.empty() && std::ranges::all_of(technique->passes, [](const auto& pass) {
                return std::ranges::any_of(pass, setsPixelShader);
            });
        return true;
    }
};

Program::Program(std::string_view name) : parts_(std::make_unique<Parts>()) {
    parts_->name = name;
}

// Stands here because the unique_ptr can delete Parts only where that type is complete.
Program::~Program() = default;

std::unique_ptr<Program> Program::parse(std::string_view name, ByteView data) {
    std::unique_ptr<Program> program(new Program(name));
    Parts& parts = *program->parts_;
    std::string_view text = asText(data);
    if (text.starts_with(CompiledMark)) text.remove_prefix(CompiledMark.size());
    try {
        parseEffect(text, parts.module, pool);
        if (parts.module.techniques.empty()) throw CompileError{1, "there is no technique"};
    } catch (const CompileError& error) {
        parts.report("error", error);
        return nullptr;
    }
    for (const Variable* variable : parts.module.parameters) parts.parameters.emplace_back(*variable);
    return program;
}

std::span<const Parameter> Program::parameters() const {
    return parts_->parameters;
}

bool Program::chooseTechnique(gpu::Device* device) {
    // The flag is set before the work, so a failed choice is not repeated. The first call's
    // device, or the lack of one, also decides whether shaders are created here.
    if (!std::exchange(parts_->hasChosen, true)) {
        const std::vector<TechniqueText>& techniques = parts_->module.techniques;
        Translator translator;
        for (size_t i = 0; i < std::min(techniques.size(), MaxTechniquesTried); ++i)
            if (parts_->tryTechnique(techniques[i], translator, device)) break;
        parts_->reportWarnings();
    }
    return parts_->technique != nullptr;
}

bool Program::everyPassHasPixelShader() const {
    return parts_->everyPassHasPixelShader;
}

void Program::begin(gpu::Device& device) {
    // Closes a span that is still open, so that its states are restored before new ones are saved.
    end();
    if (!parts_->runner) return;
    parts_->device = &device;
    parts_->nextPass = 0;
    device.saveStates();
}

bool Program::applyNextPass() {
    // A set device implies a technique, since begin sets it only if there is a runner. With two
    // passes, the calls apply 0 and 1, and the third returns false.
    if (!parts_->device || parts_->nextPass == parts_->technique->passes.size()) return false;
    parts_->runner->apply(*parts_->device, parts_->nextPass++);
    return true;
}

void Program::commit() {
    if (parts_->device) parts_->runner->sendConstants(*parts_->device);
}

void Program::end() {
    if (!parts_->device) return;
    parts_->runner->forgetShaders();
    // Clears the pointer in the same step, so a second call returns early.
    std::exchange(parts_->device, nullptr)->restoreStates();
}

} // namespace vek::fx
