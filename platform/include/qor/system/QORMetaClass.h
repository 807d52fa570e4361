#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

#include "qor/QORExport.h"
#include "qor/system/QORGuid.h"
#include "qor/system/QORResult.h"

class QORBaseUnknown;
class QORMetaClass;
struct QORBinding;

namespace qor {

class ClassAnswers;

/// Notes on `meta` the C++ class that it was made for, and whether that class keeps QORBaseUnknown's
/// `QueryInterface`, so that the library may tell what the class's objects refuse from the meta class alone. The first
/// class noted under a name stays. Answers `meta`.
QOR_PLATFORM_API QORMetaClass* NoteClassType(QORMetaClass* meta, const std::type_info& type, bool keepsBaseQuery);

/// The class that declares the `QueryInterface` found by a name; for unevaluated use only.
template <class Declaring>
Declaring* DeclarerOf(HRESULT (Declaring::*)(const IID&, void**));

/// Whether the `QueryInterface` that `Class` names is QORBaseUnknown's own. False where it cannot be named plainly,
/// which only sends the question the longer way.
template <class Class>
inline constexpr bool kKeepsBaseQuery = requires {
    { DeclarerOf(&Class::QueryInterface) } -> std::same_as<QORBaseUnknown*>;
};

}  // namespace qor

enum class QORClassKind {
    Implementation = 1,  ///< Answers interfaces for its own objects.
    DataExtension = 2,   ///< Adds interfaces and state to each object of a late type.
    CodeExtension = 3,   ///< Adds interfaces, and no state, to each object of a late type.
    Adapter = 6,
    ChainedAdapter = 7,
    Interface = 8,
};

/// The description of a class or an interface. There is one for each name, and it is never freed.
class QOR_PLATFORM_API QORMetaClass {
public:
    /// The class's name: always the same pointer.
    const char* IsA() const { return m_name.c_str(); }
    int IsAKindOf(const char* className) const;
    int IsAKindOf(const QORMetaClass* other) const;

    const IID& GetClassId() const { return m_id; }
    /// The meta base, which need not be the C++ base; null at a root.
    const QORMetaClass* GetBaseMetaObject() const { return m_base; }
    QORClassKind GetKind() const { return m_kind; }
    bool IsExtension() const { return m_kind == QORClassKind::DataExtension || m_kind == QORClassKind::CodeExtension; }
    /// The name of the class that an extension extends. "QORNull" and "0" name none.
    const char* GetLateType() const { return m_lateType.c_str(); }
    const char* GetFramework() const { return m_framework.c_str(); }
    std::size_t GetSize() const { return m_size; }

    /// The interfaces that objects of this class answer, through extensions too, in the order they were bound.
    std::vector<const char*> ListOfSupportedInterface() const;
    /// The classes and late types to which an interface is bound, in the order they were bound.
    static std::vector<const char*> ListOfSupportedClass(const char* interfaceName);

private:
    friend class QORDictionary;
    friend class QORBaseUnknown;
    friend class qor::ClassAnswers;
    friend QORMetaClass* qor::NoteClassType(QORMetaClass*, const std::type_info&, bool);

    /// How objects of the class answer one identifier. Neither a binding nor `itself`: they do not.
    struct Answer {
        IID id;
        const QORBinding* binding = nullptr;
        bool itself = false;
        bool known = false;  ///< False in a free slot of the table.
    };

    QORMetaClass() = default;
    /// The answer already worked out for `id`, or null. Every query starts here, so it is inline where it is used.
    const Answer* FindAnswer(const IID& id) const;

    std::string m_name;
    IID m_id;
    const QORMetaClass* m_base = nullptr;
    QORClassKind m_kind = QORClassKind::Implementation;
    std::string m_lateType;
    std::string m_framework;
    std::size_t m_size = 0;
    mutable std::vector<Answer> m_answers;
    /// The C++ class noted for this meta class, or null; see `qor::NoteClassType`.
    const std::type_info* m_type = nullptr;
    /// Whether objects of exactly that class ask as QORBaseUnknown does, so that `m_answers` is what they answer.
    bool m_typeKeepsBaseQuery = false;
    /// The last set of identifiers that objects of that class were found to refuse; forgotten with `m_answers`.
    mutable std::vector<IID> m_refused;
};

/// The meta class of that name, made now if there is none. Safe on any thread and before `main`.
QOR_PLATFORM_API QORMetaClass* fct_RetrieveMetaObject(const char* name, QORClassKind kind, const QORMetaClass* base,
                                                      const char* lateType, const char* framework, std::size_t size);

/// The same for an interface, which is also entered in the dictionary under its identifier.
QOR_PLATFORM_API QORMetaClass* QORRetrieveInterfaceMetaObject(const IID& id, const char* name, const QORMetaClass* base,
                                                              const char* framework);

/// The framework that the classes of a translation unit belong to; a library sets it on the command line.
#ifndef QOR_FRAMEWORK
#define QOR_FRAMEWORK "Application"
#endif

// ---- In a class's declaration, first thing; the access is private afterwards ----

/// For a class that does not derive from QORBaseUnknown.
#define QOR_DECLARE_PLAIN_CLASS(Class)     \
public:                                    \
    static QORMetaClass* MetaObject();     \
    static const IID& ClassId() {          \
        return MetaObject()->GetClassId(); \
    }                                      \
    static const char* ClassName() {       \
        return MetaObject()->IsA();        \
    }                                      \
                                           \
private:

/// For a class or an extension. `IsA` and `IsAKindOf` follow from `GetMetaObject`.
#define QOR_DECLARE_CLASS(Class)                   \
public:                                            \
    QORMetaClass* GetMetaObject() const override { \
        return MetaObject();                       \
    }                                              \
    static QORBaseUnknown* CreateItself() {        \
        return nullptr;                            \
    }                                              \
    QOR_DECLARE_PLAIN_CLASS(Class)

/// For an interface. Its header also declares `extern const IID IID_<name>` and the `<name>Adapter` of QORAdapter.h.
#define QOR_DECLARE_INTERFACE(Interface)           \
public:                                            \
    QORMetaClass* GetMetaObject() const override { \
        return MetaObject();                       \
    }                                              \
    QOR_DECLARE_PLAIN_CLASS(Interface)

// ---- In one source file, with no semicolon ----

/// The general form: `baseMeta` is a meta class or null, `lateType` a text.
#define QOR_IMPLEMENT_META(Class, kind, baseMeta, lateType)                                                       \
    QORMetaClass* Class::MetaObject() {                                                                           \
        static QORMetaClass* const meta = qor::NoteClassType(                                                     \
            fct_RetrieveMetaObject(#Class, QORClassKind::kind, baseMeta, lateType, QOR_FRAMEWORK, sizeof(Class)), \
            typeid(Class), qor::kKeepsBaseQuery<Class>);                                                          \
        return meta;                                                                                              \
    }

#define QOR_IMPLEMENT_CLASS(Class, MetaBase) \
    QOR_IMPLEMENT_META(Class, Implementation, MetaBase::MetaObject(), "QORNull")

/// `LateType` is only named: it need not be declared.
#define QOR_IMPLEMENT_DATA_EXTENSION(Class, MetaBase, LateType) \
    QOR_IMPLEMENT_META(Class, DataExtension, MetaBase::MetaObject(), #LateType)

#define QOR_IMPLEMENT_CODE_EXTENSION(Class, MetaBase, LateType) \
    QOR_IMPLEMENT_META(Class, CodeExtension, MetaBase::MetaObject(), #LateType)

/// Also defines `IID_<name>` from `id`, a text as QORMakeIID takes it.
#define QOR_IMPLEMENT_INTERFACE(Interface, MetaBase, id)                                                        \
    extern const IID IID_##Interface = QORMakeIID(id);                                                          \
    QORMetaClass* Interface::MetaObject() {                                                                     \
        static QORMetaClass* const meta =                                                                       \
            QORRetrieveInterfaceMetaObject(IID_##Interface, #Interface, MetaBase::MetaObject(), QOR_FRAMEWORK); \
        return meta;                                                                                            \
    }
