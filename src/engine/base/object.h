#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference count. Main thread only.
///
/// A new object has one reference, which belongs to whoever made it. Hold objects in a Ref, and make them with
/// make() or makeRef(); retain() and release() are rarely needed by hand.
class Object {
public:
    Object() = default;
    /// A copy is a new object: it does not inherit the references to the original.
    Object(const Object& /*other*/) {}
    Object& operator=(const Object& /*other*/) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() = default;

    void retain() const { ++references_; }
    void release() const;
    /// Gives one reference away to the pool, which releases it at the end of the frame.
    void autorelease() const;
    int referenceCount() const { return references_; }

private:
    mutable int references_ = 1;
};

/// Releases everything that was autoreleased. The director calls this at the end of every frame.
void drainAutoreleasePool();

/// Keeps an object alive. Converts to and from a plain pointer, so functions take and return plain pointers and only
/// owners hold a Ref. T must be complete where a Ref is set or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the reference that a newly made object starts with.
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
};

/// A new object that lives as long as the handle and its copies.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object that lives to the end of the frame unless something keeps it, as a parent keeps its children.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// make(), for a class that finishes its set-up in a step that can fail: none when that step answers false.
///
///     return makeInitialised<TitleLayer>(&TitleLayer::initWithView, view);
template <class T, class Initialiser, class... Args>
T* makeInitialised(Initialiser initialise, Args&&... args)
{
    T* object = make<T>();
    return (object->*initialise)(std::forward<Args>(args)...) ? object : nullptr;
}

/// A plain value as an object, for the places that pass any object along.
template <class T>
struct Boxed : Object {
    explicit Boxed(T boxed) : value(std::move(boxed)) {}
    T value;
};

} // namespace engine
