#include "platform/gpu/context.h"

#include "base/fatal.h"
#include "platform/gpu/device.h"

#include <SDL.h>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <string_view>
#endif

namespace vek::gpu {

namespace {

/// SDL keeps the current context in storage of each thread, which only its own threads free when they end.
void freeThreadStorageAtThreadEnd() {
    struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    };
    thread_local const Cleanup cleanup;
}

/// The OpenGL driver keeps some memory that it only lets go of when it is unloaded, which happens as the display
/// closes. The leak check at exit would then find that memory without a reference, so under it the drivers stay
/// loaded: one more reference to each keeps it until exit.
void keepDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool kept = [] {
        dl_iterate_phdr(
            [](dl_phdr_info* library, size_t, void*) {
                if (std::string_view(library->dlpi_name).find("/dri/") != std::string_view::npos)
                    dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
                return 0;
            },
            nullptr);
        return true;
    }();
    (void)kept;
#endif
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
        keepDriversLoaded();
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
    freeThreadStorageAtThreadEnd();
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
