// Answers the runtime's requests to translate a shader, until the runtime ends. See ../translator.h.

#include "platform/effect/translator_protocol.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv-tools/optimizer.hpp>
#include <spirv_cross/spirv_glsl.hpp>

#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace vek::fx {
namespace {

using Spirv = std::vector<uint32_t>;

Spirv parse(EShLanguage stage, const std::string& hlsl) {
    constexpr int Version = 100;
    constexpr auto Rules = EShMessages(EShMsgReadHlsl | EShMsgSpvRules | EShMsgVulkanRules | EShMsgHlslDX9Compatible |
                                       EShMsgHlslLegalization | EShMsgSuppressWarnings);
    // Declared before `program`, so that it is destroyed after it: the program keeps a pointer to
    // the shader.
    glslang::TShader shader(stage);
    // `setStrings` keeps the pointer and does not copy, so `hlsl` has to live until the parse is
    // done.
    const char* text = hlsl.c_str();
    shader.setStrings(&text, 1);
    shader.setEntryPoint("main");
    shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientVulkan, Version);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
    shader.setAutoMapBindings(true);
    shader.setAutoMapLocations(true);
    if (!shader.parse(GetDefaultResources(), Version, false, Rules)) throw std::runtime_error(shader.getInfoLog());

    glslang::TProgram program;
    program.addShader(&shader);
    // `mapIO` assigns the bindings and locations asked for above, and needs a linked program.
    if (!program.link(Rules) || !program.mapIO()) throw std::runtime_error(program.getInfoLog());
    Spirv words;
    glslang::GlslangToSpv(*program.getIntermediate(stage), words);
    return words;
}

/// Inlines every call and drops what is dead. The optimiser crashes on invalid input, so the validator goes first.
Spirv legalise(const Spirv& words) {
    std::string messages;
    spvtools::Optimizer optimiser(SPV_ENV_VULKAN_1_0);
    // `Run` only tells whether it succeeded, so the messages are gathered for the exception.
    optimiser.SetMessageConsumer([&](auto, auto, const auto&, const char* message) { messages += message; });
    optimiser.RegisterLegalizationPasses();
    spvtools::ValidatorOptions validation;
    // Before the passes have run, code from HLSL may break rules that they will make it meet. This
    // has the validator tolerate that.
    validation.SetBeforeHlslLegalization(true);
    validation.SetSkipBlockLayout(true);
    Spirv result;
    if (!optimiser.Run(words.data(), words.size(), &result, validation, false)) throw std::runtime_error(messages);
    return result;
}

/// Leaves plain declarations, which the device binds by name.
void adaptInterface(spirv_cross::CompilerGLSL& compiler) {
    const auto active = compiler.get_active_interface_variables();
    const spirv_cross::ShaderResources resources = compiler.get_shader_resources(active);
    compiler.set_enabled_interface_variables(active);
    // Without locations, the inputs and outputs of the two stages are matched by name.
    for (const spirv_cross::VariableID id : active) compiler.unset_decoration(id, spv::DecorationLocation);
    // Turns each uniform block into a plain array of vectors, which can be set without a buffer
    // object.
    for (const auto& block : resources.uniform_buffers) compiler.flatten_buffer_block(block.id);
    for (const auto& input : resources.stage_inputs) {
        const char* standIn = input.name == PixelPositionInput ? " vec4(pixelPosition(), 0.0, 1.0)"
                              : input.name == FacingInput      ? " vec4(facesViewer() ? 1.0 : -1.0)"
                                                               : nullptr;
        if (!standIn) continue;
        // A remapped variable is not declared, so its name is free for the macro. The macro calls
        // `pixelPosition()` or `facesViewer()`, which must therefore be declared ahead of this
        // code. Facing becomes 1.0 towards the viewer and -1.0 away from it, in all four
        // components.
        compiler.set_remapped_variable_state(input.id, true);
        compiler.add_header_line("#define " + input.name + standIn);
    }
}

std::string toGlsl(Spirv words) {
    spirv_cross::CompilerGLSL compiler(std::move(words));
    spirv_cross::CompilerGLSL::Options options;
    options.version = 330;
    // Keeps binding layouts, which version 330 lacks, out of the output.
    options.enable_420pack_extension = false;
    options.force_zero_initialized_variables = true;
    compiler.set_common_options(options);
    adaptInterface(compiler);

    std::string glsl = compiler.compile();
    // Removes the first line with its line break: for "#version 330" the break is at 12, so 13
    // characters go. Text can then be put in front of the shader.
    glsl.erase(0, glsl.find('\n') + 1); // the version
    constexpr std::string_view Main = "void main()";
    // Renaming the entry point leaves `main` free for a function that calls `shade`.
    return glsl.replace(glsl.rfind(Main), Main.size(), "void shade()");
}

Message answer(const Message& request) {
    try {
        const EShLanguage stage = request.kind == Message::Kind::VertexHlsl ? EShLangVertex : EShLangFragment;
        // The stages run from the inside out: HLSL to SPIR-V, legalisation, then GLSL. An
        // exception from any of them becomes a failure reply, so one bad shader does not end the
        // process.
        return {Message::Kind::Glsl, toGlsl(legalise(parse(stage, request.text)))};
    } catch (const std::exception& error) {
        const std::string_view text = error.what();
        // Only the first line of a log is passed on; with no line break, `npos` keeps the whole
        // text.
        return {Message::Kind::Failure, std::string(text.substr(0, text.find('\n')))};
    }
}

/// Lets go of the runtime's files and sockets, and keeps a runaway translation from filling the memory or the disk.
void confine() {
    // Closes everything from descriptor 1 up, standard error included. Descriptor 0 is left, the
    // socket to the runtime.
    closefrom(STDOUT_FILENO);
    constexpr rlimit NoCoreFiles{0, 0};
    setrlimit(RLIMIT_CORE, &NoCoreFiles);
    // 2 << 30 is 2 GiB of address space. An allocation beyond it fails, and a `std::bad_alloc` is
    // caught in `answer` like other errors.
    constexpr rlimit Memory{rlim_t(2) << 30, rlim_t(2) << 30};
    setrlimit(RLIMIT_AS, &Memory);
}

} // namespace
} // namespace vek::fx

int main() {
    using namespace vek::fx;
    // Comes first, so that the limits also cover the start of the libraries.
    confine();
    glslang::InitializeProcess();
    // Standard input is one end of a socket pair, so replies go out through the same descriptor.
    // The loop ends when no further request can be read or a reply cannot be sent.
    while (const std::optional<Message> request = Message::receive(STDIN_FILENO))
        if (!answer(*request).send(STDIN_FILENO)) break;
}
