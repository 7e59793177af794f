/*
 * Runs child processes and collects what they print. A child writes straight into two files of its
 * own temporary folder, so the parent can read them at any moment and has no pipes to drain. The
 * waits poll through `waitUntil`, and `hasEnded` is the one place that reaps the child and sets
 * `status_`.
 */
#include "support/process.h"

#include "base/clock.h"
#include "base/file.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace vek::test {

namespace {

constexpr double PatienceInSeconds = 100;

testing::AssertionResult verdict(bool holds, const Outcome& outcome) {
    return testing::AssertionResult(holds) << "status " << outcome.status << "\nstandard output:\n"
                                           << outcome.out << "\nstandard error:\n"
                                           << outcome.err;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition) {
    const double deadline = monotonicSeconds() + PatienceInSeconds;
    while (!condition()) {
        if (monotonicSeconds() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string contentsOf(const std::string& path) {
    return std::string(asText(readFile(path).value_or(Bytes())));
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "vek-test-XXXXXX") {
    // `mkdtemp` puts the real name over the six X's in `path_` itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports a failed removal without throwing, which would be
    // fatal in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view contents) const {
    const std::filesystem::path file = path(name);
    create_directories(file.parent_path());
    EXPECT_TRUE(writeFile(file, asBytes(contents))) << file;
    return file;
}

testing::AssertionResult Outcome::succeeded() const {
    return verdict(status == 0 && err.empty(), *this);
}

testing::AssertionResult Outcome::succeededSaying(std::string_view lines) const {
    return verdict(status == 0 && err == lines, *this);
}

testing::AssertionResult Outcome::failedWith(std::string_view text) const {
    return verdict(status == 1 && err.find(text) != err.npos && !sanitizerSpoke(), *this);
}

bool Outcome::sanitizerSpoke() const {
    return err.find("Sanitizer") != err.npos || err.find("runtime error") != err.npos;
}

Process::Process(const std::vector<std::string>& command, const Environment& environment,
                 const std::string& workingFolder) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const std::string out = output_.path("out"), err = output_.path("err");

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    // The parent goes on at once, so the output files may not exist yet; `contentsOf` then gives
    // an empty string.
    if (id_ > 0) return;
    // Covers a test that dies without running its destructors.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [name, value] : environment)
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), true);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(err.c_str(), 0600), STDERR_FILENO);
    // The folder is entered first, so a relative program path would start from there; a bare name
    // such as "ffmpeg" is looked up in PATH.
    if (chdir(workingFolder.c_str()) == 0) execvp(arguments[0], arguments.data());
    // `_exit` runs no destructors and flushes no stdio buffers; both are copies of the parent's,
    // which still needs its temporary folders.
    _exit(127);
}

Process::~Process() {
    end(SIGTERM);
    end(SIGKILL);
}

testing::AssertionResult Process::waitForOutput(std::string_view text) {
    const auto printed = [&] { return out().find(text) != std::string::npos; };
    waitUntil([&] { return printed() || hasEnded(); });
    // Asked again, as the text may have arrived between the last look and the end of the process.
    return verdict(printed(), outcome()) << "\nwaited for: " << text;
}

Outcome Process::finish() {
    if (!waitUntil([&] { return hasEnded(); })) end(SIGKILL);
    return outcome();
}

bool Process::hasEnded() {
    int status = 0;
    // A reaped id may go to another process, so it is waited for only while `status_` is empty.
    // Exit status 3 is kept as 3, and death by SIGKILL becomes -9.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_.has_value();
}

/// Gives the process two seconds to follow the signal.
void Process::end(int signal) {
    if (hasEnded()) return;
    kill(id_, signal);
    const double deadline = monotonicSeconds() + 2;
    waitUntil([&] { return hasEnded() || monotonicSeconds() > deadline; });
}

Outcome Process::outcome() const {
    // A process that still runs is reported like a killed one, as -9.
    return {status_.value_or(-SIGKILL), out(), contentsOf(output_.path("err"))};
}

} // namespace vek::test
