#pragma once

#include <cstdint>

#include "qor/QORExport.h"
#include "qor/system/QORGuid.h"
#include "qor/system/QORMetaClass.h"
#include "qor/system/QORResult.h"
#include "qor/system/QORSysAllocator.h"

namespace qor {
struct ObjectLinks;
}

extern QOR_PLATFORM_API const IID IID_IUnknown;
extern QOR_PLATFORM_API const IID IID_QORBaseUnknown;

/// What every counted object offers.
class QOR_PLATFORM_API IUnknown {
public:
    /// `S_OK` and one reference in `*object`, or `E_NOINTERFACE` and null.
    virtual HRESULT QueryInterface(const IID& id, void** object) = 0;
    virtual unsigned AddRef() = 0;
    virtual unsigned Release() = 0;

protected:
    ~IUnknown() = default;
};

/// The states that `ChangeComponentState` moves between.
enum QORComponentState : int {
    kComponentInUse = 0,
    kComponentDeleted = 1,    ///< Deleted, but it may come back.
    kComponentGoingAway = 2,  ///< For good: let go of everything.
};

/// The root of all components, interfaces and extensions. It must be a class's first base.
///
/// An object is born with one reference and deletes itself at the last `Release`; it may also live on the stack or as a
/// member. It answers its own class identifier, those of its meta bases, and the interfaces bound to any of them (see
/// QORAdapter.h). Its extensions and their adapters are made on first request and die with it; a reference on one of
/// them keeps the object alive. Counts and queries are for one thread at a time.
class QOR_PLATFORM_API QORBaseUnknown : public IUnknown, public QORSysAllocator {
    QOR_DECLARE_PLAIN_CLASS(QORBaseUnknown)

public:
    QORBaseUnknown() = default;
    /// A copy is another object: it has its own count and no extensions or subscriptions.
    QORBaseUnknown(const QORBaseUnknown&) {}
    QORBaseUnknown& operator=(const QORBaseUnknown&) { return *this; }

    /// An extension or an adapter answers for the object that it belongs to.
    HRESULT QueryInterface(const IID& id, void** object) override;
    unsigned AddRef() override;
    unsigned Release() override;
    /// The answer to the interface or class of that name, with one reference; or null.
    virtual QORBaseUnknown* QueryInterface(const char* interfaceName);
    virtual ~QORBaseUnknown();

    virtual QORMetaClass* GetMetaObject() const;
    /// The class's name: one pointer for each class.
    virtual const char* IsA() const;
    virtual int IsAKindOf(const char* className) const;
    int IsAKindOf(const QORMetaClass* meta) const { return GetMetaObject()->IsAKindOf(meta); }

    /// The object behind an interface pointer or an extension, which is its identity; no reference is added.
    /// Null for an extension that extends nothing.
    virtual QORBaseUnknown* GetImpl(int unused = 0) const;
    /// Makes a free-standing extension answer for `object`, which neither owns it nor is kept alive by it.
    virtual QORBaseUnknown* SetImpl(QORBaseUnknown* object);
    /// Non-zero on an extension or adapter that has outlived its object.
    virtual int IsNull() const;
    /// Whether both stand for the same object.
    virtual int IsEqual(const QORBaseUnknown* other) const;
    /// On an object or an adapter, tells each of the object's existing data extensions. Takes QORComponentState values.
    virtual HRESULT ChangeComponentState(int from, int to, const void* context = nullptr);

    /// Whether objects of the named class answer the named interface.
    static int QueryInterface(const char* className, const char* interfaceName);

    unsigned GetRefCount() const { return m_count; }
    /// True from the last `Release`, or from `BeginDestruction`, on.
    bool IsDying() const { return m_dying; }

protected:
    /// Destroys the extensions while the object is still whole, and makes weak pointers answer null. The last `Release`
    /// does this; a class whose objects die in another way calls it first thing.
    void BeginDestruction();
    /// On an adapter, what it forwards to: its extension, or the object itself; null once that object has died.
    QORBaseUnknown* GetAdapterTarget() const { return m_owner; }

private:
    friend struct qor::ObjectLinks;
    friend class qor::ClassAnswers;

    /// This object, nothing, or the part that the answer's binding names, made now if need be.
    HRESULT Give(const QORMetaClass::Answer& answer, const IID& id, void** object);
    HRESULT GiveThrough(const QORBinding& binding, const IID& id, void** object);

    enum class Role : std::uint8_t {
        Object,
        Extension,  ///< Owned by `m_owner`; its count is that of outside references.
        Adapter,    ///< Likewise, and `m_owner` is the extension or object that it forwards to.
    };

    unsigned m_count = 1;
    Role m_role = Role::Object;
    bool m_dying = false;
    bool m_deleting = false;
    bool m_orphan = false;  ///< A part whose object has died; it now deletes itself.
    QORBaseUnknown* m_owner = nullptr;
    mutable qor::ObjectLinks* m_links = nullptr;
};

/// `object` as a T if its meta class is a kind of T's, else null.
template <class T>
T* QORKindCast(QORBaseUnknown* object) {
    return object && object->IsAKindOf(T::MetaObject()) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* QORKindCast(const QORBaseUnknown* object) {
    return QORKindCast<T>(const_cast<QORBaseUnknown*>(object));
}

/// The identity of `object`; null for null.
inline QORBaseUnknown* QORImplOf(const QORBaseUnknown* object) {
    return object ? object->GetImpl(0) : nullptr;
}
