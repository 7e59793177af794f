#include "platform/model/model.h"

#include "base/chunk_file.h"
#include "base/fatal.h"
#include "platform/files.h"
#include "platform/model/model_transfer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vek {

namespace {

/// A nameless file in memory. Unlike a pipe, it never makes one side wait for the other.
class MemoryFile {
public:
    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor_); }

    int descriptor() const { return descriptor_; }
    bool write(ByteView data) { return pwrite(descriptor_, data.data(), data.size(), 0) == std::ssize(data); }
    Bytes read() const {
        Bytes data(std::max<off_t>(lseek(descriptor_, 0, SEEK_END), 0));
        return pread(descriptor_, data.data(), data.size(), 0) == std::ssize(data) ? data : Bytes();
    }

private:
    int descriptor_ = memfd_create("model", MFD_CLOEXEC);
};

Bytes runImporter(ByteView file) {
    MemoryFile input, output;
    if (!input.write(file)) return {};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    std::string program = companionPath("vek-import-x");
    char* const arguments[] = {program.data(), nullptr};
    pid_t importer;
    const int error = posix_spawn(&importer, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) {
        reportProblem("cannot run %s: %s", program.c_str(), std::strerror(error));
        return {};
    }
    while (waitpid(importer, nullptr, 0) < 0 && errno == EINTR) {
    }
    return output.read();
}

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
    ChunkFile answer(runImporter(file));
    Model model;
    forEachArray(model, [&]<class T>(std::vector<T>& values) {
        values = answer.readArray<T>(answer.readCount(sizeof(T)).value_or(0));
    });
    if (!isSound(model)) return std::nullopt;
    return model;
}

} // namespace vek
