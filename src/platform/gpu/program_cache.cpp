/*
 * Builds shader programs from a key and the current pair of shaders, and keeps them for later
 * draws. createShader() only tests that a source compiles; the real program is linked when use()
 * first meets its key. Failures are kept as empty entries, so a broken combination is reported
 * once and not linked again for each draw. The functions here call OpenGL directly, with
 * createShader() and the reuse of a program counting on the context being current.
 */
#include "platform/gpu/program_cache.h"

#include "base/fatal.h"
#include "base/scoped.h"

namespace vek::gpu {

namespace {

/// Far more than a game draws with. Starting afresh there also drops the programs of shaders that are gone.
constexpr size_t MostPrograms = 1024;

// Serves shaders and programs alike, as both query functions have the same signature. A log longer
// than 4095 characters is cut off.
std::string logOf(GLuint object, PFNGLGETSHADERINFOLOGPROC getLog) {
    char log[4096] = {};
    getLog(object, sizeof log, nullptr, log);
    return log;
}

/// The caller deletes the shader.
GLuint compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

std::unique_ptr<Shader> ProgramCache::createShader(const ShaderSource& source, std::string& errors) {
    auto shader = std::make_unique<GlShader>(source);
    // The source is wrapped by ProgramSource with an empty key and no partner, which is enough to
    // find errors in this one stage.
    const GLuint trial = source.stage == ShaderStage::Vertex
                             ? compile(GL_VERTEX_SHADER, ProgramSource({}, shader.get(), nullptr).vertex)
                             : compile(GL_FRAGMENT_SHADER, ProgramSource({}, nullptr, shader.get()).pixel);
    // Deletes the trial on success as well as on failure, and after the log has been read.
    const ScopeExit cleanUp([&] { glDeleteShader(trial); });
    GLint compiled = GL_FALSE;
    glGetShaderiv(trial, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    errors = logOf(trial, glGetShaderInfoLog);
    return nullptr;
}

std::optional<Program> ProgramCache::link(const ProgramSource& source) {
    GlObject object(context_, GlObject::Kind::Program);
    const GLuint program = object.name();
    const GLuint shaders[] = {compile(GL_VERTEX_SHADER, source.vertex), compile(GL_FRAGMENT_SHADER, source.pixel)};
    for (const GLuint shader : shaders) glAttachShader(program, shader);
    glLinkProgram(program);
    std::string log = logOf(program, glGetProgramInfoLog);
    for (const GLuint shader : shaders) {
        // A shader that did not compile shows up as a failed link, so the reason is often in its
        // own log. It has to be read before the shader is deleted.
        log += logOf(shader, glGetShaderInfoLog);
        glDetachShader(program, shader);
        glDeleteShader(shader);
    }

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        reportProblem("a shader program cannot be used: %s", log.c_str());
        return std::nullopt;
    }
    // Plain glUniform calls act on the program in use, so it is put in use before its Uniforms are
    // made.
    glUseProgram(program);
    return Program{std::move(object), Uniforms(program), source.secondColour};
}

// True when the key differs from the last one, even if its program could not be linked, so the
// caller knows that the uniforms sent before no longer apply.
bool ProgramCache::use(const ProgramKey& key, const PipelineState& state) {
    if (current_ && current_->first == key) return false;
    auto found = programs_.find(key);
    if (found == programs_.end()) {
        // Clearing the map below would leave this pointing at a destroyed entry.
        current_ = nullptr;
        if (programs_.size() == MostPrograms) programs_.clear();
        const ProgramSource source(key, static_cast<const GlShader*>(state.shader(ShaderStage::Vertex)),
                                   static_cast<const GlShader*>(state.shader(ShaderStage::Pixel)));
        // An empty result is stored too, which is what stops a failing key from being linked again
        // until the cache is cleared.
        found = programs_.emplace(key, link(source)).first;
    }
    current_ = &*found;
    // Needed for a program found in the cache; one that was just linked is already in use.
    if (const Program* program = current()) glUseProgram(program->object.name());
    return true;
}

} // namespace vek::gpu
