/*
 * Runs a helper program and waits for its end, passing data through two memory files that become
 * its standard input and output. The reply is read only after the child has gone, when it is
 * complete. A failure to write the request, start the program or read the reply gives empty bytes.
 */
#include "platform/companion.h"

#include "base/fatal.h"
#include "platform/files.h"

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
    // Writing at offset 0 with pwrite leaves the file position at 0, where the child starts to
    // read.
    bool write(ByteView data) { return pwrite(descriptor_, data.data(), data.size(), 0) == std::ssize(data); }
    Bytes read() const {
        Bytes data(std::max<off_t>(lseek(descriptor_, 0, SEEK_END), 0));
        return pread(descriptor_, data.data(), data.size(), 0) == std::ssize(data) ? data : Bytes();
    }

private:
    int descriptor_ = memfd_create("companion", MFD_CLOEXEC);
};

} // namespace

Bytes runCompanion(std::string_view name, ByteView request) {
    MemoryFile input, output;
    if (!input.write(request)) return {};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates lack the close-on-exec flag, so the child keeps these and not the originals.
    posix_spawn_file_actions_adddup2(&actions, input.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    std::string program = companionPath(name);
    char* const arguments[] = {program.data(), nullptr};
    pid_t child;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) {
        reportProblem("cannot run %s: %s", program.c_str(), std::strerror(error));
        return {};
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return output.read();
}

} // namespace vek
