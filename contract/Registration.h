#pragma once

// How a folder of the library tells the object model about itself. It writes its bindings as rows
// `Row(kind, Interface, Class)`, where kind is EXPORTED or CHAINED, defines their adapters with QOR_DEFINE_ADAPTER and
// makes them, when the library's start-up asks, with QOR_MAKE_BINDING or as BindingRows.

#include <span>

#include "qor/system/QORAdapter.h"

namespace qor {

/// A binding that the library's start-up makes at its place among the bindings of other folders.
struct BindingRow {
    const char* className;
    void (*bind)();
};

/// Enters every interface of the library in the dictionary.
void EnterInterfaces();
/// The bindings of the model classes, graphic attributes and material: to be made in the order of class names.
std::span<const BindingRow> ContractBindings();

}  // namespace qor

/// Defines the exported `CreateTIE<Interface><Class>` of a binding.
#define QOR_DEFINE_ADAPTER(kind, Interface, Class) QOR_ADAPTER_##kind(Interface, Class)
/// Makes a binding whose adapter QOR_DEFINE_ADAPTER defined.
#define QOR_MAKE_BINDING(kind, Interface, Class) \
    QORDictionary::Bind(Class::MetaObject(), Interface::MetaObject(), &CreateTIE##Interface##Class);
/// The same binding as a row of a BindingRow table.
#define QOR_BINDING_ROW(kind, Interface, Class) \
    qor::BindingRow{#Class, [] { QOR_MAKE_BINDING(kind, Interface, Class) }},

#define QOR_ADAPTER_EXPORTED(Interface, Class) QOR_EXPORT QOR_DEFINE_ADAPTER_FACTORY(Interface, Class)
/// An adapter whose meta class is of the chained kind.
#define QOR_ADAPTER_CHAINED(Interface, Class)                                                                        \
    template <>                                                                                                      \
    QORMetaClass* QORAdapter<Interface, Class>::GetMetaObject() const {                                              \
        static QORMetaClass* const meta = fct_RetrieveMetaObject(#Interface, QORClassKind::ChainedAdapter,           \
                                                                 Interface::MetaObject(), #Class, QOR_FRAMEWORK, 0); \
        return meta;                                                                                                 \
    }                                                                                                                \
    QOR_ADAPTER_EXPORTED(Interface, Class)
