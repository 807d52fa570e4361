#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_PLATFORM_API const IID IID_QORICreateInstance;

/// Lets a class be made by name. A code extension on the class answers it, with no object behind it.
class QOR_PLATFORM_API QORICreateInstance : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORICreateInstance)

public:
    /// Puts a QORBaseUnknown in `*object`, with one reference.
    virtual HRESULT CreateInstance(void** object) = 0;
};

template <class Impl>
class QORICreateInstanceAdapter : public QORAdapter<QORICreateInstance, Impl> {
    using Interface = QORICreateInstance;
    QOR_FORWARD(CreateInstance, 1)
};

/// The base of a code extension whose `CreateInstance` is just `new T`.
template <class T>
class QORInstanceFactory : public QORBaseUnknown {
public:
    HRESULT CreateInstance(void** object) {
        if (!object)
            return E_POINTER;
        *object = static_cast<QORBaseUnknown*>(new T);
        return S_OK;
    }
};

/// Makes an object of the named class and answers its interface `id`, with one reference. A failure and null when the
/// class is absent, cannot be made or does not answer.
QOR_PLATFORM_API HRESULT QORInstantiateComponent(const char* className, const IID& id, void** object);

template <class I>
QORRef<I> QORInstantiate(const char* className) {
    void* object = nullptr;
    QORInstantiateComponent(className, I::ClassId(), &object);
    return QORAdopt(static_cast<I*>(object));
}

/// A new object of the named class, with one reference; null when the class is absent. `library` is loaded first
/// if the class is not known yet (see QORGetEntryPoint). The other two arguments have no meaning on this system.
QOR_PLATFORM_API QORBaseUnknown* QORCreateExternalObject(const char* className, const char* secondName,
                                                         const char* library, void* argument);
