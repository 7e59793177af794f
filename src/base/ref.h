/*
 * Keeps the reference count inside the object, so a `Ref` made from a plain pointer joins the same
 * count as the others. The count starts at 0, the first `Ref` raises it to 1, and the one that
 * brings it back to 0 deletes the object.
 */
#pragma once

#include "base/watch.h"

#include <utility>

namespace vek {

/// An object that lives while a `Ref` holds it. Make one with `makeRef`.
class RefCounted : public virtual Watchable {
public:
    int refCount() const { return count_; }

private:
    template <class> friend class Ref;

    int addRef() { return ++count_; }
    /// Returns whether that was the last reference.
    bool release();

    int count_ = 0;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) static_cast<RefCounted*>(object_)->addRef();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) static_cast<RefCounted*>(object_)->release();
    }

    // The by-value argument holds its reference before the old one is given up, so self-assignment
    // keeps the object alive. The old object is released when `other` is destroyed.
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

template <class T, class... Arguments> Ref<T> makeRef(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

} // namespace vek
