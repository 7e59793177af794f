// The application's script functions that need no window: messages, calls, threads and directories.
#pragma once

#include "script/args.h"

namespace vek::api {

/// `log`, `edit` and `inspect` exist for the scripts that call them.
int doNothing(Args args);
int fail(Args args);
int msg(Args args);
int call(Args args);
int tick(Args args);
int exit(Args args);
int sleep(Args args);
int dir(Args args);
int chdir(Args args);
int getcwd(Args args);
int newThread(Args args);

} // namespace vek::api
