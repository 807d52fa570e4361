/*
 * Keeps one process-wide registry of meta classes and of bindings, each of which says which
 * implementation serves an interface for a late type. Bind and Unbind edit the list of bindings
 * and drop the answers cached in the meta classes. Resolve answers an interface query from that
 * cache or, on a miss, searches the bindings of the class and its bases and stores what it found.
 * The mutex is recursive because functions that hold it call others that take it, as FindBinding
 * calls FindClass.
 */
#include "qor/system/QORDictionary.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string_view>
#include <unordered_map>

#include "platform/system/objects/AnswerTable.h"
#include "platform/system/objects/ClassAnswers.h"
#include "qor/system/QORAdapter.h"

namespace {

// The keys of byName are views, so the text behind a class's name must stay put as long as the
// entry does. A deque does not move its elements when it grows, so bindings can point into
// everBound, where replaced and unbound ones stay too.
struct Registry {
    std::recursive_mutex mutex;
    std::vector<std::unique_ptr<QORMetaClass>> classes;
    std::unordered_map<std::string_view, QORMetaClass*> byName;
    std::deque<QORBinding> everBound;
    std::vector<const QORBinding*> bindings;
};

/// Never destroyed: objects ask for interfaces during static destruction.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

// The top bits of high come first: 0x1122334455667788 gives 11223344-5566-7788. The bytes of low
// go to Data4 in the machine's own order.
IID GuidFrom(std::uint64_t high, std::uint64_t low) {
    IID id{static_cast<std::uint32_t>(high >> 32), static_cast<std::uint16_t>(high >> 16),
           static_cast<std::uint16_t>(high)};
    std::memcpy(id.Data4, &low, sizeof low);
    return id;
}

/// A class's identifier follows from its name, so it is the same in every run.
IID ClassIdOf(std::string_view name) {
    // Changing a constant or the order of the steps below would give the classes other
    // identifiers.
    std::uint64_t high = 0xCBF29CE484222325, low = 0x9E3779B97F4A7C15;
    // Read as unsigned char, a byte above 127 counts the same whether or not plain char is signed.
    for (const unsigned char c : name) {
        high = (high ^ c) * 0x100000001B3;
        low = (low + c) * 0xD6E8FEB86659FD93 + (low >> 29);
    }
    return GuidFrom(high, low);
}

/// An adapter only borrows the name and the identifier of its interface.
bool IsAdapter(QORClassKind kind) {
    return kind == QORClassKind::Adapter || kind == QORClassKind::ChainedAdapter;
}

// A binding of an interface also serves that interface's bases, so one made for a derived
// interface answers a query for its parent. An extension can also be asked for by its own class
// identifier.
bool Answers(const QORBinding& binding, const IID& id) {
    for (const QORMetaClass* meta = binding.interface; meta; meta = meta->GetBaseMetaObject())
        if (meta->GetClassId() == id)
            return true;
    return binding.implementation->IsExtension() && binding.implementation->GetClassId() == id;
}

// Considers only bindings made for lateType itself, not for its bases. An exact match of the
// interface wins wherever it stands in the list; failing that, the earliest binding that answers
// in another way is taken. The caller holds the registry's mutex.
const QORBinding* FindOwnBinding(std::string_view lateType, const IID& id) {
    const QORBinding* found = nullptr;
    for (const QORBinding* binding : TheRegistry().bindings) {
        // The string_view makes this a comparison of text, not of addresses.
        if (binding->lateType != lateType)
            continue;
        if (binding->interface->GetClassId() == id)
            return binding;
        if (!found && Answers(*binding, id))
            found = binding;
    }
    return found;
}

// The nearest class wins: a binding of a derived class that answers only through a base interface
// still hides an exact one made for its base class.
const QORBinding* FindInheritedBinding(const QORMetaClass* meta, const IID& id) {
    for (; meta; meta = meta->GetBaseMetaObject())
        if (const QORBinding* binding = FindOwnBinding(meta->IsA(), id))
            return binding;
    return nullptr;
}

// Takes the first free slot on the identifier's path without looking for an equal identifier. The
// table must have a free slot, or the loop would not end; AddAnswer sees to that.
template <class Answer>
void Place(std::vector<Answer>& answers, const Answer& answer) {
    std::size_t slot = qor::FirstSlotOf(answer.id, answers.size());
    while (answers[slot].known)
        slot = qor::NextSlot(slot, answers.size());
    answers[slot] = answer;
}

/// Keeps at least half of the table free, so that a search soon meets a free slot.
template <class Answer>
void AddAnswer(std::vector<Answer>& answers, const Answer& answer) {
    constexpr std::size_t kSmallestTable = 16;
    const auto used = static_cast<std::size_t>(std::ranges::count_if(answers, &Answer::known));
    // The first answer makes a table of 16. The eighth still fits, as 2 * 8 is not above 16; the
    // ninth gives 18 and doubles the table to 32.
    if (2 * (used + 1) > answers.size()) {
        std::vector<Answer> larger(std::max(kSmallestTable, 2 * answers.size()));
        // Earlier answers are placed anew, because a slot depends on the size of the table.
        for (const Answer& earlier : answers)
            if (earlier.known)
                Place(larger, earlier);
        answers.swap(larger);
    }
    Place(answers, answer);
}

// Equal names may lie at different addresses, so their text is compared. The pointers are kept,
// not copies of the text.
void AppendOnce(std::vector<const char*>& names, const char* name) {
    if (std::ranges::none_of(names, [&](const char* other) { return std::strcmp(other, name) == 0; }))
        names.push_back(name);
}

}  // namespace

// A name that is already entered gives back its first meta class unchanged, even if the other
// arguments differ now. Adapters neither look up nor enter a name, so each call for one adds
// another meta class and the name keeps leading to the interface.
QORMetaClass* QORDictionary::Retrieve(const char* name, const IID& id, QORClassKind kind, const QORMetaClass* base,
                                      const char* lateType, const char* framework, std::size_t size) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const bool named = !IsAdapter(kind);
    if (const auto found = registry.byName.find(name); named && found != registry.byName.end())
        return found->second;

    QORMetaClass& meta = *registry.classes.emplace_back(new QORMetaClass);
    meta.m_name = name;
    meta.m_id = id;
    meta.m_base = base;
    meta.m_kind = kind;
    // Bind passes the late type of an extension to strcmp, so a missing one gets a name instead of
    // null.
    meta.m_lateType = lateType ? lateType : "QORNull";
    meta.m_framework = framework ? framework : "";
    meta.m_size = size;
    if (named)
        registry.byName.emplace(meta.m_name, &meta);
    return &meta;
}

// A refusal is stored like any other answer, with neither itself nor binding set, so the next
// query for the same identifier needs no search of the bindings.
QORMetaClass::Answer QORDictionary::Resolve(const QORMetaClass& meta, const IID& id) {
    if (const auto* known = meta.FindAnswer(id))
        return *known;
    // Apart, so that the search above needs no frame of its own.
    return [&]() __attribute__((noinline)) {
        const std::lock_guard lock(TheRegistry().mutex);
        QORMetaClass::Answer answer{id};
        answer.known = true;
        // The two root identifiers are granted for every class, without a walk through its bases.
        answer.itself = id == IID_IUnknown || id == IID_QORBaseUnknown;
        for (const QORMetaClass* kind = &meta; kind && !answer.itself; kind = kind->m_base)
            answer.itself = kind->m_id == id;
        if (!answer.itself)
            answer.binding = FindInheritedBinding(&meta, id);
        // Every object is a QORBaseUnknown, whatever its meta bases say.
        if (!answer.itself && !answer.binding)
            answer.binding = FindOwnBinding(QORBaseUnknown::ClassName(), id);
        AddAnswer(meta.m_answers, answer);
        return answer;
    }
    ();
}

// The tables of all classes go, because a binding for one late type also serves the classes
// derived from it, and a stored refusal may no longer hold. The caller holds the registry's mutex.
void QORDictionary::ForgetAnswers() {
    for (const auto& meta : TheRegistry().classes) {
        meta->m_answers.clear();
        meta->m_refused.clear();
    }
}

// Beside the answers, under the same lock, so that a set is never kept past the bindings that it was refused under.
void qor::ClassAnswers::RememberRefused(const QORMetaClass& meta, std::span<const IID* const> ids) {
    const std::lock_guard lock(TheRegistry().mutex);
    // A change of the bindings since the refusal has cleared the answers. An identifier without an
    // answer, or with a positive one, therefore means that the set is out of date and must not be
    // kept.
    const bool stillRefused = std::ranges::all_of(ids, [&](const IID* id) {
        const QORMetaClass::Answer* known = meta.FindAnswer(*id);
        return known && !known->itself && !known->binding;
    });
    if (!stillRefused)
        return;
    meta.m_refused.clear();
    for (const IID* id : ids)
        meta.m_refused.push_back(*id);
}

// An extension is bound under its late type, another class under its own name. A new binding
// replaces the earlier one of the same late type and interface in the list, while references to
// the replaced one stay valid through everBound.
const QORBinding& QORDictionary::Bind(const QORMetaClass* implementation, const QORMetaClass* interface,
                                      QORAdapterFactory createAdapter) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const char* lateType = implementation->IsExtension() ? implementation->GetLateType() : implementation->IsA();
    std::erase_if(registry.bindings, [&](const QORBinding* earlier) {
        return earlier->interface == interface && std::strcmp(earlier->lateType, lateType) == 0;
    });
    const QORBinding& binding =
        registry.everBound.emplace_back(QORBinding{lateType, implementation, interface, createAdapter});
    registry.bindings.push_back(&binding);
    ForgetAnswers();
    return binding;
}

// Compares addresses, so it needs the very reference that Bind returned, not a copy. A binding
// that this one had replaced does not come back.
void QORDictionary::Unbind(const QORBinding& binding) {
    const std::lock_guard lock(TheRegistry().mutex);
    std::erase(TheRegistry().bindings, &binding);
    ForgetAnswers();
}

// Returns a copy of the list, so the caller can walk it without the lock while bindings come and
// go.
std::vector<const QORBinding*> QORDictionary::Bindings() {
    const std::lock_guard lock(TheRegistry().mutex);
    return TheRegistry().bindings;
}

std::vector<const QORMetaClass*> QORDictionary::Interfaces() {
    const std::lock_guard lock(TheRegistry().mutex);
    std::vector<const QORMetaClass*> interfaces;
    for (const auto& meta : TheRegistry().classes)
        if (meta->GetKind() == QORClassKind::Interface)
            interfaces.push_back(meta.get());
    return interfaces;
}

// Adapters are not found here, since Retrieve keeps them out of byName. Null is replaced first
// because a string_view cannot be made from it.
const QORMetaClass* QORDictionary::FindClass(const char* name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.byName.find(name ? name : "");
    return found == registry.byName.end() ? nullptr : found->second;
}

const QORMetaClass* QORDictionary::FindClass(const IID& id) {
    const std::lock_guard lock(TheRegistry().mutex);
    // An interface is always entered before its adapters, which share its identifier.
    for (const auto& meta : TheRegistry().classes)
        if (meta->GetClassId() == id)
            return meta.get();
    return nullptr;
}

const QORBinding* QORDictionary::FindBinding(const char* className, const IID& id) {
    if (!className)
        return nullptr;
    const std::lock_guard lock(TheRegistry().mutex);
    // Bindings can exist for a late type whose class has no meta class, as when an extension names
    // it. There are no bases to walk then, so only bindings under that very name count.
    const QORMetaClass* meta = FindClass(className);
    return meta ? FindInheritedBinding(meta, id) : FindOwnBinding(className, id);
}

const char* QORQueryFramework(const char* lateType, const char* interfaceName, int) {
    const QORMetaClass* interface = QORDictionary::FindClass(interfaceName);
    const QORBinding* binding = interface ? QORDictionary::FindBinding(lateType, interface->GetClassId()) : nullptr;
    return binding ? binding->implementation->GetFramework() : nullptr;
}

// An adapter takes over the identifier of base, which therefore must not be null for the adapter
// kinds. Other classes get one derived from their name.
QORMetaClass* fct_RetrieveMetaObject(const char* name, QORClassKind kind, const QORMetaClass* base,
                                     const char* lateType, const char* framework, std::size_t size) {
    const IID id = IsAdapter(kind) ? base->GetClassId() : ClassIdOf(name);
    return QORDictionary::Retrieve(name, id, kind, base, lateType, framework, size);
}

// The first type noted for a meta class stays; later calls change neither field.
QORMetaClass* qor::NoteClassType(QORMetaClass* meta, const std::type_info& type, bool keepsBaseQuery) {
    const std::lock_guard lock(TheRegistry().mutex);
    if (!meta->m_type) {
        meta->m_type = &type;
        meta->m_typeKeepsBaseQuery = keepsBaseQuery;
    }
    return meta;
}

// The root is entered as an implementation, which keeps it out of the list that Interfaces
// returns.
QORMetaClass* QORRetrieveInterfaceMetaObject(const IID& id, const char* name, const QORMetaClass* base,
                                             const char* framework) {
    const QORClassKind kind = id == IID_QORBaseUnknown ? QORClassKind::Implementation : QORClassKind::Interface;
    return QORDictionary::Retrieve(name, id, kind, base, nullptr, framework, 0);
}

QORMetaClass* qor::AdapterMetaObject(const QORMetaClass* interface, const QORMetaClass* implementation) {
    return fct_RetrieveMetaObject(interface->IsA(), QORClassKind::Adapter, interface, implementation->IsA(),
                                  implementation->GetFramework(), 0);
}

// A class is a kind of itself. Equal addresses spare the comparison of text, and a null name gives
// 0.
int QORMetaClass::IsAKindOf(const char* className) const {
    for (const QORMetaClass* meta = this; meta && className; meta = meta->m_base)
        if (meta->IsA() == className || std::strcmp(meta->IsA(), className) == 0)
            return 1;
    return 0;
}

int QORMetaClass::IsAKindOf(const QORMetaClass* other) const {
    for (const QORMetaClass* meta = this; meta; meta = meta->m_base)
        if (meta == other)
            return 1;
    return 0;
}

// Bindings of base classes count too, since IsAKindOf walks up from this class. Only the bound
// interfaces are listed, not their bases.
std::vector<const char*> QORMetaClass::ListOfSupportedInterface() const {
    std::vector<const char*> names;
    for (const QORBinding* binding : QORDictionary::Bindings())
        if (IsAKindOf(binding->lateType))
            AppendOnce(names, binding->interface->IsA());
    return names;
}

// Includes bindings of interfaces derived from the named one. Classes that merely inherit a
// binding are not listed.
std::vector<const char*> QORMetaClass::ListOfSupportedClass(const char* interfaceName) {
    std::vector<const char*> names;
    for (const QORBinding* binding : QORDictionary::Bindings())
        if (binding->interface->IsAKindOf(interfaceName))
            AppendOnce(names, binding->lateType);
    return names;
}

QORUuid::QORUuid() {
    // The random half is drawn once per run and tells processes apart; the serial, which starts at
    // 1, tells apart the identifiers made within one.
    static const std::uint64_t process = std::uint64_t{std::random_device()()} << 32 | std::random_device()();
    static std::atomic<std::uint64_t> serial;
    m_value = GuidFrom(process, ++serial);
}
