// Fatal errors, and the request that stops the program. Any thread may use them.
#pragma once

#include <string>

namespace vek {

/// Reports an error to the user and asks the program to stop after the current frame. It returns to its caller.
/// Other threads may run scripts while the box is open.
[[gnu::format(printf, 1, 2)]] void fatalMessage(const char* pattern, ...);

/// Writes one line to standard error.
[[gnu::format(printf, 1, 2)]] void reportProblem(const char* pattern, ...);

/// Sets what `fatalMessage` shows its text with, besides standard error.
void setFatalMessageBox(void (*show)(const std::string& text));

/// Asks the program to stop: the frame loop ends after this tick, and loaders return at their next item.
void requestQuit();
bool quitRequested();

/// Makes the exit status 1.
void markFailed();
bool hasFailed();

} // namespace vek
