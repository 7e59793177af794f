// Read first by every source file of Lua and LuaSocket: their calls that can block drop the interpreter lock.
#pragma once

#include "script/interpreter_lock.h"

#include <netdb.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

#define VEK_BLOCKING(call) (vek::InterpreterLock::Dropped(), call)

#define getaddrinfo(...) VEK_BLOCKING(getaddrinfo(__VA_ARGS__))
#define getnameinfo(...) VEK_BLOCKING(getnameinfo(__VA_ARGS__))
#define nanosleep(...) VEK_BLOCKING(nanosleep(__VA_ARGS__))
#define poll(...) VEK_BLOCKING(poll(__VA_ARGS__))
#define select(...) VEK_BLOCKING(select(__VA_ARGS__))
#define system(...) VEK_BLOCKING(system(__VA_ARGS__))
