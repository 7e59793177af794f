#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vek::test {

/// Polls until the condition holds. False when it still does not after a time that no sound run needs.
bool waitUntil(const std::function<bool()>& condition);

/// The whole file; empty when it is missing.
std::string contentsOf(const std::string& path);

/// A folder that goes, with all that it holds, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path(std::string_view name = "") const { return path_ + "/" + std::string(name); }
    /// Makes the folders that the name needs, and returns the file's path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::string path_;
};

struct Outcome {
    int status = 0; ///< the exit status, or minus the signal
    std::string out, err;

    /// Status 0, and nothing on standard error.
    testing::AssertionResult succeeded() const;
    /// Status 0, with exactly these lines on standard error.
    testing::AssertionResult succeededSaying(std::string_view lines) const;
    /// Status 1, with that text on standard error.
    testing::AssertionResult failedWith(std::string_view text) const;
    /// Whether a sanitizer reported something: under the address sanitizer that too ends with status 1.
    bool sanitizerSpoke() const;
};

/// Variables to set; the empty value removes one.
using Environment = std::map<std::string, std::string>;

/// A child process whose output is collected. It never outlives the test.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, const Environment& environment = {},
                     const std::string& workingFolder = ".");
    Process(const Process&) = delete;
    ~Process();

    int id() const { return id_; }
    std::string out() const { return contentsOf(output_.path("out")); }
    /// Waits until standard output holds the text.
    testing::AssertionResult waitForOutput(std::string_view text);
    /// Waits for the end, and kills a process that hangs.
    Outcome finish();

private:
    bool hasEnded();
    void end(int signal);
    Outcome outcome() const;

    TemporaryFolder output_;
    int id_;
    std::optional<int> status_;
};

} // namespace vek::test
