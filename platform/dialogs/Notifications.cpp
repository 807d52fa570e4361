/*
 * Sets up the drag notification classes and makes notifications that differ only in the name of
 * their class.
 */
#include "platform/dialogs/NamedNotification.h"
#include "qor/dialogs/QORDlgDragNotification.h"

QOR_IMPLEMENT_CLASS(QORDlgDragNotification, QORNotification)
QOR_IMPLEMENT_CLASS(QORDlgDragEnterNotification, QORDlgDragNotification)
QOR_IMPLEMENT_CLASS(QORDlgDragOverNotification, QORDlgDragNotification)
QOR_IMPLEMENT_CLASS(QORDlgDragLeaveNotification, QORDlgDragNotification)
QOR_IMPLEMENT_CLASS(QORDlgDropNotification, QORDlgDragNotification)

QORDlgDragNotification::QORDlgDragNotification(QORDlgPoint position, const QORUnicodeString& text)
    : m_position(position), m_text(text) {}

namespace {

class NamedNotification : public QORNotification {
public:
    // The class name is known only at run time, so the metaobject is looked up or made by name,
    // with QORNotification's as its base, and kept per object. Notifications of this one C++ class
    // can thus answer with different metaobjects.
    explicit NamedNotification(const char* className)
        : m_meta(fct_RetrieveMetaObject(className, QORClassKind::Implementation, QORNotification::MetaObject(),
                                        "QORNull", QOR_FRAMEWORK, sizeof(NamedNotification))) {}

    QORMetaClass* GetMetaObject() const override { return m_meta; }

private:
    QORMetaClass* m_meta;
};

}  // namespace

QORNotification* qor::MakeNamedNotification(const char* className) {
    return new NamedNotification(className);
}
