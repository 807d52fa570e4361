#include "platform/system/objects/ObjectLinks.h"

#include <utility>

#include "qor/system/QORAdapter.h"

QORBaseUnknown* TIEPointer = nullptr;

namespace qor {

QORBaseUnknown* Parts::FindFurther(const void* key) const {
    for (const Entry& entry : *m_further)
        if (entry.key == key)
            return entry.part;
    return nullptr;
}

void Parts::AppendFurther(const Entry& entry) {
    if (m_further)
        m_further->push_back(entry);
    else
        m_further = std::make_unique<std::vector<Entry>>(1, entry);
    ++m_size;
}

QORBaseUnknown* Parts::TakeLast() {
    QORBaseUnknown* const part = (*this)[--m_size].part;
    if (m_size >= kUsualCount)
        m_further->pop_back();
    return part;
}

ObjectLinks& ObjectLinks::Of(const QORBaseUnknown& object) {
    if (!object.m_links)
        object.m_links = new ObjectLinks;
    return *object.m_links;
}

void ObjectLinks::AttachExtension(QORBaseUnknown* object, QORBaseUnknown& extension) {
    extension.m_role = QORBaseUnknown::Role::Extension;
    extension.m_owner = object;
    extension.m_orphan = object == nullptr;
    if (--extension.m_count > 0 && object)
        object->AddRef();
}

void ObjectLinks::AttachAdapter(QORBaseUnknown& target, QORBaseUnknown& adapter) {
    adapter.m_role = QORBaseUnknown::Role::Adapter;
    adapter.m_owner = &target;
    adapter.m_orphan = target.m_orphan;
    target.AddRef();
}

void ObjectLinks::DestroyParts() {
    while (parts.Size() > 0) {
        QORBaseUnknown* part = parts.TakeLast();
        if (part->m_count == 0) {
            part->m_dying = true;
            delete part;
            continue;
        }
        // Somebody still holds it, though the object dies (on the stack, say): it stays until they let go.
        part->m_orphan = true;
        if (part->m_owner->m_role != QORBaseUnknown::Role::Extension)
            part->m_owner = nullptr;
    }
}

QORBaseUnknown* AttachAdapter(QORBaseUnknown* object, QORBaseUnknown& adapter, const QORMetaClass* implementation,
                              QORBaseUnknown* (*makeExtension)()) {
    QORBaseUnknown* target = object;
    if (implementation->IsExtension()) {
        target = object ? ObjectLinks::FindPart(*object, implementation) : nullptr;
        if (!target) {
            adapter.SetImpl(object);
            QORBaseUnknown* const outer = std::exchange(TIEPointer, &adapter);
            target = makeExtension();
            TIEPointer = outer;
            ObjectLinks::AttachExtension(object, *target);
            if (object)
                ObjectLinks::AddPart(*object, implementation, *target);
        }
    }
    ObjectLinks::AttachAdapter(*target, adapter);
    return target;
}

void WeakCell::Release() {
    if (--count == 0)
        delete this;
}

WeakCell* WeakCell::Of(const QORBaseUnknown& object) {
    QORRef<WeakCell>& cell = ObjectLinks::Of(object).weak;
    if (!cell)
        cell = QORAdopt(new WeakCell{{}, const_cast<QORBaseUnknown*>(&object)});
    return cell.Get();
}

}  // namespace qor
