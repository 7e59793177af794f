/*
 * Sends shaders to a helper process over a socket pair and returns what comes back. All
 * translators share one process, started on demand and dropped after a failed exchange, so the
 * next request starts a new one. Each `Translator` has its own time limit, counted from its
 * construction, and its own store of results.
 */
#include "platform/effect/translator.h"

#include "base/clock.h"
#include "platform/effect/compile_error.h"
#include "platform/effect/translator_protocol.h"
#include "platform/files.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vek::fx {
namespace {

constexpr int SecondsPerEffect = 20;

class TranslatorProcess {
public:
    explicit TranslatorProcess(std::string path) {
        int ends[2];
        // Close-on-exec keeps these descriptors out of the child; the copy that `dup2` puts on its
        // standard input does not inherit the flag.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
        socket_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        char* arguments[] = {path.data(), nullptr};
        if (posix_spawn(&id_, path.c_str(), &actions, nullptr, arguments, environ) != 0) id_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // While this copy stayed open, the death of the child would not show as the end of the
        // stream.
        close(ends[1]);
    }
    TranslatorProcess(const TranslatorProcess&) = delete;

    ~TranslatorProcess() {
        if (socket_ >= 0) close(socket_);
        if (!isRunning()) return;
        kill(id_, SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie.
        waitpid(id_, nullptr, 0);
    }

    bool isRunning() const { return id_ > 0; }

    std::optional<Message> ask(const Message& request, double seconds) const {
        // Rounds up, since a timeout of zero means no limit: 0.4 seconds becomes 1.
        const timeval limit{time_t(seconds) + 1, 0};
        for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
            setsockopt(socket_, SOL_SOCKET, option, &limit, sizeof limit);
        return request.send(socket_) ? Message::receive(socket_) : std::nullopt;
    }

private:
    pid_t id_ = 0;
    int socket_ = -1;
};

std::optional<TranslatorProcess> process;

Message ask(const Message& request, double seconds) {
    const std::string path = companionPath("vek-translate-shader");
    if (!process) process.emplace(path);
    if (const std::optional<Message> reply = process->ask(request, seconds)) return *reply;
    // Read before the reset, which destroys the process it asks about.
    const bool wasRunning = process->isRunning();
    process.reset();
    return {Message::Kind::Failure, wasRunning ? "the translator gave up on it" : "cannot start " + path};
}

} // namespace

Translator::Translator() : deadline_(monotonicSeconds() + SecondsPerEffect) {}

const std::string& Translator::translate(gpu::ShaderStage stage, const std::string& hlsl, int line) {
    if (const auto known = translated_.find(hlsl); known != translated_.end()) return known->second;
    const double secondsLeft = deadline_ - monotonicSeconds();
    if (secondsLeft <= 0) throw CompileError{line, "the effect takes too long to translate"};
    const auto kind = stage == gpu::ShaderStage::Vertex ? Message::Kind::VertexHlsl : Message::Kind::PixelHlsl;
    Message reply = ask({kind, hlsl}, secondsLeft);
    if (reply.kind != Message::Kind::Glsl) throw CompileError{line, "the shader cannot be translated: " + reply.text};
    // Only successes are stored. Entries of a map stay in place, so the reference returned
    // survives later calls.
    return translated_[hlsl] = std::move(reply.text);
}

} // namespace vek::fx
