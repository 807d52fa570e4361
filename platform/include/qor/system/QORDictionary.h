#pragma once

#include <vector>

#include "qor/system/QORBaseUnknown.h"

/// Makes an adapter for `object`, with one reference. These are the `CreateTIE...` functions of QOR_BIND.
using QORAdapterFactory = QORBaseUnknown* (*)(QORBaseUnknown* object, QORBaseUnknown* context);

/// Says that objects of a late type answer an interface through a class.
struct QORBinding {
    const char* lateType = nullptr;
    const QORMetaClass* implementation = nullptr;
    const QORMetaClass* interface = nullptr;
    QORAdapterFactory createAdapter = nullptr;
};

/// The process's classes, interfaces and bindings. Usable before `main`, and never destroyed.
class QOR_PLATFORM_API QORDictionary {
public:
    /// Binds to the late type of an extension, or to an implementation class itself. Allowed at any time: a later
    /// binding for the same type and interface replaces the earlier one. The binding lives for ever.
    static const QORBinding& Bind(const QORMetaClass* implementation, const QORMetaClass* interface,
                                  QORAdapterFactory createAdapter);
    /// From now on the binding answers nothing. Extensions that it has made stay with their objects.
    static void Unbind(const QORBinding& binding);
    /// The bindings in force, in the order they were made.
    static std::vector<const QORBinding*> Bindings();
    /// The interfaces, in the order they were entered.
    static std::vector<const QORMetaClass*> Interfaces();

    /// Null for a class or an interface whose meta class has not been asked for yet.
    static const QORMetaClass* FindClass(const char* name);
    static const QORMetaClass* FindClass(const IID& id);
    /// The binding through which the named class or late type answers `id`; or null.
    static const QORBinding* FindBinding(const char* className, const IID& id);

private:
    friend class QORBaseUnknown;
    friend class qor::ClassAnswers;
    friend QORMetaClass* fct_RetrieveMetaObject(const char*, QORClassKind, const QORMetaClass*, const char*,
                                                const char*, std::size_t);
    friend QORMetaClass* QORRetrieveInterfaceMetaObject(const IID&, const char*, const QORMetaClass*, const char*);

    static QORMetaClass* Retrieve(const char* name, const IID& id, QORClassKind kind, const QORMetaClass* base,
                                  const char* lateType, const char* framework, std::size_t size);
    static QORMetaClass::Answer Resolve(const QORMetaClass& meta, const IID& id);
    static void ForgetAnswers();
};

/// The framework of the class through which `lateType` answers the named interface; null when it does not.
QOR_PLATFORM_API const char* QORQueryFramework(const char* lateType, const char* interfaceName, int unused = 0);
