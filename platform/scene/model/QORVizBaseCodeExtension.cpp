/*
 * Finds and creates extensions for objects by class name and kind. Identifiers with a creator
 * enter a shared registry on construction and leave it on destruction, and a lookup matches the
 * kind of the identifier it is called on. CreateFor climbs the object's class chain and links the
 * new extension to the object, which GetImpl then hands out.
 */
#include "qor/scene/QORVizBaseCodeExtension.h"

#include <algorithm>
#include <vector>

QOR_IMPLEMENT_CLASS(QORVizBaseIUnknown, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORVizBaseCodeExtension, QORVizBaseIUnknown)

namespace {

/// Newest first, so that an application's extension replaces ours. Never freed: identifiers are statics.
std::vector<const QORVizBaseCodeExtensionID*>& Registry() {
    // Built on first use, so that static identifiers can register whatever the order of their
    // initialisation.
    static auto& registry = *new std::vector<const QORVizBaseCodeExtensionID*>;
    return registry;
}

}  // namespace

QORBaseUnknown* QORVizBaseCodeExtension::GetImpl(int) const {
    return m_extended.Get();
}

QORVizBaseCodeExtensionID::QORVizBaseCodeExtensionID(const char* kind) : m_name(kind), m_kind(kind) {}

QORVizBaseCodeExtensionID::QORVizBaseCodeExtensionID(const char* name, const char* extendedClass, const char* kind,
                                                     Creator create)
    : m_name(name), m_extendedClass(extendedClass ? extendedClass : ""), m_kind(kind), m_create(create) {
    if (create)
        Registry().insert(Registry().begin(), this);
}

QORVizBaseCodeExtensionID::~QORVizBaseCodeExtensionID() {
    std::erase(Registry(), this);
}

QORRef<QORVizBaseCodeExtension> QORVizBaseCodeExtensionID::Create(const char* name) const {
    for (const QORVizBaseCodeExtensionID* id : Registry()) {
        if (name && id->m_kind == m_kind && id->m_name == name)
            return QORAdopt(id->m_create());
    }
    return {};
}

QORRef<QORVizBaseCodeExtension> QORVizBaseCodeExtensionID::CreateFor(QORBaseUnknown& object) const {
    // Starts at the object's own class, so that an extension of a derived class wins over one of
    // its base.
    for (const QORMetaClass* meta = object.GetMetaObject(); meta; meta = meta->GetBaseMetaObject()) {
        const auto found = std::ranges::find_if(
            Registry(), [&](auto* id) { return id->m_kind == m_kind && id->m_extendedClass == meta->IsA(); });
        if (found == Registry().end())
            continue;
        // A creator that returns null ends the search; base classes are not tried after it.
        auto extension = QORAdopt((*found)->m_create());
        if (extension)
            extension->m_extended = &object;
        return extension;
    }
    return {};
}
