#include "platform/gpu/context.h"

#include "base/fatal.h"
#include "platform/gpu/device.h"
#include "platform/thread_records.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vek::gpu {

namespace {

/// A graphics driver keeps state for the whole process that it never frees, such as the heap where it writes the code
/// it generates, and it is unloaded with the last window: each reload would leave that state behind, out of reach.
/// The drivers that are loaded stay, then, until the process ends.
void keepDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (std::string_view(info->dlpi_name).ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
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
    freeThreadRecordsAtEnd(); // the window system keeps the current context in them
    if (held_) held_->leave();
    holder_.lock();
    held_ = this;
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
