#pragma once

#include <cstddef>

#include "qor/contract/QORModelNotification.h"
#include "qor/system/QORSysAllocator.h"

/// A notification about one model object.
class QOR_VIS_API QORModelEntityNotification : public QORModelNotification {
    QOR_DECLARE_CLASS(QORModelEntityNotification)

public:
    /// Keeps the object's implementation, whichever of its interfaces or extensions is given.
    explicit QORModelEntityNotification(QORBaseUnknown* object) : m_object(QORImplOf(object)) {}
    /// Keeps the pointer as it is. It must designate a QORBaseUnknown if the notification is ever cloned.
    explicit QORModelEntityNotification(void* modelId) : m_object(static_cast<QORBaseUnknown*>(modelId)) {}

    QORBaseUnknown* GetObject() const { return m_object; }
    void* GetModelId() const { return m_object; }

    QORModelNotification* Clone() const override;

    static void* operator new(std::size_t size) { return QORSpecializedNew(size); }
    static void* operator new(std::size_t size, void* first, void* second, int hint) {
        return QORSpecializedNew(size, first, second, hint);
    }
    static void operator delete(void* block) { QORSpecializedDelete(block); }
    static void operator delete(void* block, void*, void*, int) { QORSpecializedDelete(block); }

private:
    QORBaseUnknown* m_object;
};
