/*
 * Turns printf-style messages into lines on standard error and, for fatal ones, into two
 * process-wide flags. Both start false and nothing here clears them, so one fatal error settles
 * how the run ends.
 */
#include "base/fatal.h"

#include "base/text.h"

#include <atomic>
#include <cstdio>

namespace vek {

namespace {

std::atomic<bool> quitFlag = false;
std::atomic<bool> failed = false;
void (*showBox)(const std::string&) = nullptr;

} // namespace

void fatalMessage(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string text = formatList(pattern, arguments);
    va_end(arguments);

    reportProblem("%s", text.c_str());
    markFailed();
    // The failure is already marked while the box is open; the quit request follows once it
    // returns.
    if (showBox) showBox(text);
    requestQuit();
}

void reportProblem(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::fprintf(stderr, "%s\n", formatList(pattern, arguments).c_str());
    va_end(arguments);
}

void setFatalMessageBox(void (*show)(const std::string&)) {
    showBox = show;
}

void requestQuit() {
    quitFlag = true;
}

bool quitRequested() {
    return quitFlag;
}

void markFailed() {
    failed = true;
}

bool hasFailed() {
    return failed;
}

} // namespace vek
