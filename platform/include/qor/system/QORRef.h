#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "qor/system/QORBaseUnknown.h"

/// Holds one reference on anything that has `AddRef` and `Release`, or nothing.
template <class T>
class QORRef {
public:
    QORRef() = default;
    QORRef(std::nullptr_t) {}
    /// Adds a reference. `QORAdopt` takes one over instead.
    explicit QORRef(T* object) : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    QORRef(const QORRef& other) : QORRef(other.m_object) {}
    QORRef(QORRef&& other) noexcept : m_object(other.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> QORRef(QORRef<U> other) : m_object(other.Detach()) {}
    ~QORRef() { Reset(); }

    QORRef& operator=(QORRef other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    static QORRef Adopt(T* object) {
        QORRef handle;
        handle.m_object = object;
        return handle;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    /// Hands the reference to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(m_object, nullptr); }
    void Reset() {
        if (T* object = Detach())
            object->Release();
    }

    friend bool operator==(const QORRef& a, const QORRef& b) { return a.m_object == b.m_object; }
    friend bool operator==(const QORRef& a, const T* b) { return a.m_object == b; }
    friend bool operator==(const QORRef& a, std::nullptr_t) { return !a; }

private:
    T* m_object = nullptr;
};

/// Takes over the reference that came with `object`.
template <class T>
QORRef<T> QORAdopt(T* object) {
    return QORRef<T>::Adopt(object);
}

template <class T, class... Arguments>
QORRef<T> QORMake(Arguments&&... arguments) {
    return QORAdopt(new T(std::forward<Arguments>(arguments)...));
}

/// The answer of `object` to `id`, which the caller knows to be an I; empty when there is none or `object` is null.
template <class I>
QORRef<I> Query(const IUnknown* object, const IID& id) {
    void* answer = nullptr;
    if (!object || FAILED(const_cast<IUnknown*>(object)->QueryInterface(id, &answer)))
        return {};
    return QORAdopt(static_cast<I*>(answer));
}

template <class I>
QORRef<I> Query(const IUnknown* object) {
    return Query<I>(object, I::ClassId());
}

template <class I>
QORRef<I> Query(const IUnknown& object) {
    return Query<I>(&object);
}

/// The `<Interface>_var` handles: they convert from any object or handle by asking it for the interface.
template <class I>
class QORHandle : public QORRef<I> {
public:
    QORHandle() = default;
    QORHandle(const IUnknown* object) : QORRef<I>(Query<I>(object)) {}
    template <class U>
    QORHandle(const QORRef<U>& other) : QORHandle(other.Get()) {}

    void CastTo(const IUnknown* object, const IID& id) { QORRef<I>::operator=(Query<I>(object, id)); }
};

using QORBaseUnknown_var = QORHandle<QORBaseUnknown>;

namespace qor {

/// What the weak pointers to one object share; it outlives the object.
struct WeakCell : QORSysAllocator {
    QORBaseUnknown* object = nullptr;
    unsigned count = 1;

    void AddRef() { ++count; }
    QOR_PLATFORM_API void Release();
    QOR_PLATFORM_API static WeakCell* Of(const QORBaseUnknown& object);
};

}  // namespace qor

/// A pointer to a QORBaseUnknown that does not keep it alive and turns null when it dies.
template <class T>
class QORWeak {
public:
    QORWeak() = default;
    QORWeak(std::nullptr_t) {}
    QORWeak(T* object) : m_cell(object ? qor::WeakCell::Of(*object) : nullptr) {}

    /// Null as soon as the object is dying.
    T* Get() const {
        QORBaseUnknown* object = Address();
        return object && !object->IsDying() ? static_cast<T*>(object) : nullptr;
    }
    /// The object until its last destructor has run: for comparisons made while it dies.
    QORBaseUnknown* Address() const { return m_cell ? m_cell->object : nullptr; }

    T* operator->() const { return Get(); }
    explicit operator bool() const { return Address() && !Address()->IsDying(); }
    /// True when it was given an object that has died since.
    bool Expired() const { return m_cell && !*this; }

private:
    QORRef<qor::WeakCell> m_cell;
};
