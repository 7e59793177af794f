// The application's script functions that need no window: messages, calls, threads and directories.
#pragma once

#include "script/args.h"

namespace vek::api {

/// `log`, `edit`, `inspect` and `matrix` exist for the scripts that call them.
int doNothing(Args args);
int fail(Args args);
int msg(Args args);
int beep(Args args);
int call(Args args);
int tick(Args args);
int exit(Args args);
int sleep(Args args);
int dir(Args args);
int chdir(Args args);
int getcwd(Args args);
int setPriority(Args args);

// Overloads.
int newThread(Args args);
int getNumber(Args args);
int setNumber(Args args);
int enable(Args args);

} // namespace vek::api
