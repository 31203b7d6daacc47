#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace orb {

/// Base of the objects that RefPtr counts. Main thread only.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int getReferenceCount() const { return m_references; }

private:
    template <class>
    friend class RefPtr;

    // Born owned, and parked at one while it dies, so constructors and destructors may hand out `this`.
    mutable int m_references = 1;

    void retain() const { ++m_references; }
    void release() const {
        if (m_references == 1) {
            delete this;
        } else {
            --m_references;
        }
    }
};

/// Shares the ownership of a Ref. It converts to and from the raw pointer, which only borrows: keep the RefPtr (or give
/// the node a parent) for as long as the raw pointer is used.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object) {
        if (m_object) m_object->Ref::retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_object) m_object->Ref::release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    template <class U, class... Args>
    friend RefPtr<U> makeRef(Args&&...);

    T* m_object = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> owner;
    owner.m_object = new T(std::forward<Args>(args)...);
    return owner;
}

}  // namespace orb
