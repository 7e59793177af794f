#pragma once

#include "base/function_ref.h"
#include "base/watch.h"

#include <memory>
#include <mutex>

struct SDL_Window;

namespace vek::gpu {

/// The OpenGL context, which one thread holds at a time and keeps until it is asked to leave.
class Context : public Watchable {
public:
    /// Null on failure. The calling thread holds the new context.
    static std::unique_ptr<Context> create(SDL_Window* window);
    ~Context() override;

    /// Comes before any OpenGL call.
    void enter() {
        if (held_ != this) take();
    }
    void leave();

    /// Shows the window's frame buffer from inside `blocking`. A `leave` during that call happens after the swap, yet
    /// before `blocking` returns: the thread that it waits for on its way out may itself be waiting for the context.
    void swap(FunctionRef<void(FunctionRef<void()>)> blocking);

private:
    Context(SDL_Window* window, void* handle);
    void take();

    static inline thread_local Context* held_ = nullptr;

    SDL_Window* window_;
    void* handle_;
    std::mutex holder_; ///< locked for as long as a thread holds the context, and guards the two flags
    bool swapping_ = false;
    bool leaveAfterSwap_ = false;
};

} // namespace vek::gpu
