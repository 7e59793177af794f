#include "platform/gpu/context.h"

#include "base/fatal.h"
#include "platform/gpu/device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace vek::gpu {

namespace {

/// The system's OpenGL unloads its driver with the last context, together with what the driver keeps in its own
/// globals. Kept loaded, that memory stays accounted for, and leak checks do not report it as lost.
void keepDriverLoaded() {
    static bool kept = false;
    if (std::exchange(kept, true)) return;
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            const std::string_view name = object->dlpi_name;
            if (name.ends_with("_dri.so") || name.find("libgallium") != name.npos)
                dlopen(object->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// SDL keeps a record for each thread that has had a context, and forgets it only as its own threads end. The main
/// thread's goes with the process.
void forgetThreadAtItsEnd() {
    struct Record {
        ~Record() { SDL_TLSCleanup(); }
    };
    if (gettid() == getpid()) return;
    static thread_local Record record;
    (void)record;
}

} // namespace

void setWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

std::unique_ptr<Context> Context::create(SDL_Window* window) {
    if (void* handle = SDL_GL_CreateContext(window)) {
        keepDriverLoaded();
        return std::unique_ptr<Context>(new Context(window, handle));
    }
    reportProblem("no OpenGL 3.3 context: %s", SDL_GetError());
    return nullptr;
}

Context::Context(SDL_Window* window, void* handle) : window_(window), handle_(handle) {
    take();
}

Context::~Context() {
    enter();
    leave();
    SDL_GL_DeleteContext(handle_);
}

void Context::take() {
    if (held_) held_->leave();
    holder_.lock();
    held_ = this;
    forgetThreadAtItsEnd();
    SDL_GL_MakeCurrent(window_, handle_);
}

void Context::leave() {
    if (held_ != this) return;
    leaveAfterSwap_ = swapping_;
    if (swapping_) return;
    SDL_GL_MakeCurrent(window_, nullptr);
    held_ = nullptr;
    holder_.unlock();
}

void Context::swap(FunctionRef<void(FunctionRef<void()>)> blocking) {
    enter();
    swapping_ = true;
    blocking([this] {
        SDL_GL_SwapWindow(window_);
        swapping_ = false;
        if (leaveAfterSwap_) leave();
    });
}

} // namespace vek::gpu
