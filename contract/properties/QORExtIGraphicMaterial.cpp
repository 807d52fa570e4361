/*
 * Keeps a stack of graphic materials for one object, in which the last entry is the top and the
 * only one this extension listens to. An entry is known by material and owner together, and holds
 * one reference on its material from insertion to removal. Additions pass through InitMaterial and
 * removals through RemoveGraphicMaterial, which renew the subscription when the top may have
 * changed. A notification from the top material is passed on as an attribute change of this
 * object.
 */
#include "qor/contract/QORExtIGraphicMaterial.h"

#include <algorithm>
#include <utility>

#include "contract/events/Announce.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/system/QORCallbackManager.h"

QOR_IMPLEMENT_DATA_EXTENSION(QORExtIGraphicMaterial, QORBaseUnknown, QORNull)

QORExtIGraphicMaterial::~QORExtIGraphicMaterial() {
    // The member is emptied before the entries are released, so a call that comes back here during
    // Destroy finds no entry.
    for (const Entry& entry : std::exchange(m_stack, {})) {
        entry.material->SubReference();
        entry.material->Destroy();
    }
}

auto QORExtIGraphicMaterial::Find(const QORGraphicMaterial* material, const QORString& owner)
    -> std::vector<Entry>::iterator {
    return std::ranges::find_if(m_stack,
                                [&](const Entry& entry) { return entry.material == material && entry.owner == owner; });
}

/// Leaves this extension subscribed to the top material, and to no other.
void QORExtIGraphicMaterial::ListenToTop() {
    // The old subscription goes first, as m_subscription has room for one identifier; 0 stands for
    // none.
    RemoveCallback(this, nullptr, m_subscription);
    m_subscription = m_stack.empty() ? 0
                                     : AddCallback(this, m_stack.back().material, QORMaterialNotification::ClassName(),
                                                   &QORExtIGraphicMaterial::InterpreteMaterialNotification);
}

void QORExtIGraphicMaterial::AddGraphicMaterial(QORGraphicMaterial* material, int inheritance, QORString owner) {
    if (material)
        InitMaterial(material, inheritance, std::move(owner));
}

void QORExtIGraphicMaterial::InitMaterial(QORGraphicMaterial* material, int inheritance, QORString owner) {
    if (!material)
        return;
    const auto known = Find(material, owner);
    // A new entry takes a reference, while one that only moves keeps the reference it already has.
    // An entry already on top just gets its new inheritance.
    if (known == m_stack.end()) {
        material->AddReference();
    } else if (known + 1 == m_stack.end()) {
        known->inheritance = inheritance;
        return;
    } else {
        m_stack.erase(known);
    }
    // While locked, the top stays where it is: adding C to [A, B] gives [A, C, B], and the
    // subscription to B still holds.
    const bool belowTop = m_locked && !m_stack.empty();
    m_stack.insert(m_stack.end() - belowTop, {material, inheritance, std::move(owner)});
    if (!belowTop)
        ListenToTop();
}

void QORExtIGraphicMaterial::RemoveGraphicMaterial(QORGraphicMaterial* material, QORString owner, int keep) {
    if (!material)
        return;
    // The reference of the stack is dropped whatever `keep` says; `keep` only decides about
    // Destroy.
    if (const auto entry = Find(material, owner); entry != m_stack.end()) {
        m_stack.erase(entry);
        material->SubReference();
        ListenToTop();
    }
    if (!keep)
        material->Destroy();
}

void QORExtIGraphicMaterial::RemoveAll(QORString owner, int keep) {
    // Going backwards, an erased entry shifts only indexes that were already visited.
    for (std::size_t index = m_stack.size(); index-- > 0;)
        if (m_stack[index].owner == owner)
            QORExtIGraphicMaterial::RemoveGraphicMaterial(m_stack[index].material, owner, keep);
}

void QORExtIGraphicMaterial::SetInheritanceMode(int inheritance, QORGraphicMaterial* material) {
    // A null material means the top entry alone; otherwise the change reaches the entries of that
    // material under whatever owner.
    for (Entry& entry : m_stack)
        if (material ? entry.material == material : &entry == &m_stack.back())
            entry.inheritance = inheritance;
}

int QORExtIGraphicMaterial::IsInStack(QORGraphicMaterial* material) {
    return std::ranges::find(m_stack, material, &Entry::material) != m_stack.end();
}

void QORExtIGraphicMaterial::SetGraphicMaterial(QORGraphicMaterial* material) {
    if (!material)
        return;
    InitMaterial(material, 0, "OldStuff");
    Announce(QORWholeAttributKind);
}

void QORExtIGraphicMaterial::InterpreteMaterialNotification(const char*, void*, QORNotification* notification, void*,
                                                            int) {
    // Anything other than a texture change, including a notification of another class, is
    // announced as a material change.
    const auto* change = QORKindCast<QORMaterialNotification>(notification);
    const bool texture = change && change->GetMaterialNotificationType() == QORMaterialNotification::TextureChanged;
    Announce(texture ? QORTextureAttributKind : QORMaterialAttributKind);
}

void QORExtIGraphicMaterial::Announce(QORAttributKind kind) {
    qor::Announce(this, QORModifyAttribut(this, this, IID_QORIGraphicMaterial, kind));
}
