#pragma once

#include <concepts>
#include <cstddef>

namespace vek {

class WatchLink;

/// An object that `Watch` links can point at. Links and objects are guarded by the interpreter lock.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;
    virtual ~Watchable() { dropWatchers(); }

protected:
    /// Makes every link read as null now. A destructor that does visible work calls it first.
    void dropWatchers();

private:
    friend class WatchLink;
    mutable WatchLink* watchers_ = nullptr;
};

/// The untyped half of `Watch`: an entry in its target's intrusive list, so that watching never allocates.
class WatchLink {
protected:
    WatchLink() = default;
    WatchLink(const WatchLink& other) noexcept { link(other.target_); }
    WatchLink& operator=(const WatchLink& other) noexcept {
        link(other.target_);
        return *this;
    }
    ~WatchLink() { unlink(); }

    const Watchable* target() const { return target_; }
    bool linked() const { return target_ != nullptr; }

    void link(const Watchable* target) {
        if (target == target_) return;
        unlink();
        if (!target) return;
        target_ = target;
        next_ = target->watchers_;
        if (next_) next_->previous_ = this;
        target->watchers_ = this;
    }

private:
    friend class Watchable;

    void unlink() {
        if (!target_) return;
        (previous_ ? previous_->next_ : target_->watchers_) = next_;
        if (next_) next_->previous_ = previous_;
        target_ = nullptr;
        previous_ = next_ = nullptr;
    }

    const Watchable* target_ = nullptr;
    WatchLink* previous_ = nullptr;
    WatchLink* next_ = nullptr;
};

inline void Watchable::dropWatchers() {
    while (watchers_) watchers_->unlink();
}

/// A link that owns nothing and reads as null once its object is gone. `T` may be incomplete except where one is set.
template <class T> class Watch : WatchLink {
public:
    Watch() = default;
    Watch(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer> Watch(Pointer object) { *this = object; }
    /// A link that ends with `lifetime`, which must not outlive the object.
    Watch(T* object, const Watchable& lifetime) : object_(object) { link(&lifetime); }

    template <std::convertible_to<T*> Pointer> Watch& operator=(Pointer object) {
        object_ = object;
        link(object_);
        return *this;
    }

    /// The same link, to an object that is known to be of a derived class.
    template <class Derived> Watch<Derived> as() const {
        return linked() ? Watch<Derived>(static_cast<Derived*>(object_), *target()) : nullptr;
    }

    T* get() const { return linked() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return linked(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
};

} // namespace vek
