#include "qor/system/QORBaseUnknown.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "platform/system/objects/AnswerTable.h"
#include "platform/system/objects/ClassAnswers.h"
#include "platform/system/objects/ObjectLinks.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORDictionary.h"

using qor::ObjectLinks;

const IID IID_IUnknown = QORMakeIID("00000000-0000-0000-C000-000000000046");
const IID IID_QORBaseUnknown = QORMakeIID("51A7B0C2-6E1D-4F38-9A04-3C5D7E1F2B60");

QORMetaClass* QORBaseUnknown::MetaObject() {
    static QORMetaClass* const meta =
        QORRetrieveInterfaceMetaObject(IID_QORBaseUnknown, "QORBaseUnknown", nullptr, QOR_FRAMEWORK);
    return meta;
}

QORBaseUnknown::~QORBaseUnknown() {
    m_deleting = true;
    if (!m_links)
        return;
    BeginDestruction();
    m_links->EndSubscriptions();
    delete m_links->callbacks;
    if (m_links->weak)
        m_links->weak->object = nullptr;
    delete m_links;
}

void QORBaseUnknown::BeginDestruction() {
    m_dying = true;
    if (m_links)
        m_links->DestroyParts();
}

// A part holds one reference on its owner for as long as anybody holds one on the part.

unsigned QORBaseUnknown::AddRef() {
    if (m_count++ == 0 && m_role != Role::Object && m_owner)
        m_owner->AddRef();
    return m_count;
}

unsigned QORBaseUnknown::Release() {
    if (--m_count > 0)
        return m_count;
    if (m_role != Role::Object && !m_orphan) {
        if (m_owner)
            m_owner->Release();
        return 0;
    }
    // Apart, so that the answers above need no frame.
    [this]() __attribute__((noinline)) {
        // Destructors may take and drop references on the way.
        if (std::exchange(m_deleting, true))
            return;
        QORBaseUnknown* const kept = m_role == Role::Adapter ? m_owner : nullptr;
        BeginDestruction();
        delete this;
        if (kept)
            kept->Release();
    }
    ();
    return 0;
}

// Most queries are answered from the meta class's table, and most of those with this object or with nothing, so only
// the search and those two answers are inline in `QueryInterface`.

inline HRESULT QORBaseUnknown::Give(const QORMetaClass::Answer& answer, const IID& id, void** object) {
    if (answer.itself) {
        AddRef();
        *object = this;
        return S_OK;
    }
    if (!answer.binding || m_orphan)
        return E_NOINTERFACE;
    return GiveThrough(*answer.binding, id, object);
}

HRESULT QORBaseUnknown::QueryInterface(const IID& id, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (m_owner)
        return m_owner->QueryInterface(id, object);

    const QORMetaClass& meta = *GetMetaObject();
    if (const QORMetaClass::Answer* known = meta.FindAnswer(id)) [[likely]]
        return Give(*known, id, object);
    return Give(QORDictionary::Resolve(meta, id), id, object);
}

HRESULT QORBaseUnknown::GiveThrough(const QORBinding& binding, const IID& id, void** object) {
    QORBaseUnknown* adapter = ObjectLinks::FindPart(*this, &binding);
    if (adapter) {
        adapter->AddRef();
    } else {
        // An extension that has gone with its dying object must not come back.
        if (m_dying && binding.implementation->IsExtension() && !ObjectLinks::FindPart(*this, binding.implementation))
            return E_NOINTERFACE;
        adapter = binding.createAdapter(this, nullptr);
        ObjectLinks::AddPart(*this, &binding, *adapter);
    }
    *object = adapter;
    if (id == binding.implementation->GetClassId()) {
        adapter->m_owner->AddRef();
        *object = adapter->m_owner;
        adapter->Release();
    }
    return S_OK;
}

bool qor::ClassAnswers::RefusesAll(const QORBaseUnknown& object, std::span<const IID* const> ids) {
    // A part answers as its object does, and an object of a class other than the one noted, such as a subclass that
    // declares no class of its own, may answer otherwise than its meta class says.
    if (object.m_owner)
        return false;
    const QORMetaClass& meta = *object.GetMetaObject();
    if (!meta.m_typeKeepsBaseQuery || typeid(object) != *meta.m_type)
        return false;
    // Callers ask for the same set again and again, as a whole.
    if (std::ranges::equal(meta.m_refused, ids, [](const IID& refused, const IID* id) { return refused == *id; }))
        return true;
    const auto answers = [](const QORMetaClass::Answer& answer) { return answer.itself || answer.binding; };
    const bool refused = std::ranges::none_of(ids, [&](const IID* id) {
        const QORMetaClass::Answer* known = meta.FindAnswer(*id);
        return known ? answers(*known) : answers(QORDictionary::Resolve(meta, *id));
    });
    if (refused)
        RememberRefused(meta, ids);
    return refused;
}

QORBaseUnknown* QORBaseUnknown::QueryInterface(const char* interfaceName) {
    const QORMetaClass* meta = QORDictionary::FindClass(interfaceName);
    return meta ? Query<QORBaseUnknown>(this, meta->GetClassId()).Detach() : nullptr;
}

int QORBaseUnknown::QueryInterface(const char* className, const char* interfaceName) {
    return QORQueryFramework(className, interfaceName) != nullptr;
}

QORMetaClass* QORBaseUnknown::GetMetaObject() const {
    return MetaObject();
}

const char* QORBaseUnknown::IsA() const {
    return GetMetaObject()->IsA();
}

int QORBaseUnknown::IsAKindOf(const char* className) const {
    return GetMetaObject()->IsAKindOf(className);
}

QORBaseUnknown* QORBaseUnknown::GetImpl(int) const {
    // Extensions ask for their object all the time, so that answer needs no frame.
    if (m_role == Role::Extension && m_owner)
        return m_owner;
    if (m_owner)
        return m_owner->GetImpl(0);
    return [this]() __attribute__((noinline)) {
        return m_orphan || GetMetaObject()->IsExtension() ? nullptr : const_cast<QORBaseUnknown*>(this);
    }
    ();
}

QORBaseUnknown* QORBaseUnknown::SetImpl(QORBaseUnknown* object) {
    if (m_role == Role::Object && object != this)
        m_owner = object;
    return m_owner;
}

int QORBaseUnknown::IsNull() const {
    return m_orphan;
}

int QORBaseUnknown::IsEqual(const QORBaseUnknown* other) const {
    return other == this || (other && GetImpl(0) && GetImpl(0) == other->GetImpl(0));
}

HRESULT QORBaseUnknown::ChangeComponentState(int from, int to, const void* context) {
    if (m_role == Role::Adapter)
        return GetImpl(0) ? GetImpl(0)->ChangeComponentState(from, to, context) : S_OK;
    if (!m_links || m_links->parts.Size() == 0)
        return S_OK;

    // An extension may let go of the last outside reference on this object, or make further extensions.
    const QORRef<QORBaseUnknown> alive(this);
    for (std::size_t i = 0; i < m_links->parts.Size(); ++i) {
        QORBaseUnknown* part = m_links->parts[i].part;
        if (part->m_role == Role::Extension)
            part->ChangeComponentState(from, to, context);
    }
    return S_OK;
}
