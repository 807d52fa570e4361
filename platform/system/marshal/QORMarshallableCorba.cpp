#include "qor/system/QORMarshallableCorba.h"

QOR_IMPLEMENT_INTERFACE(QORMarshallableCorba, QORBaseUnknown, "882F32E3-634C-4C3E-AAB7-7914F194E236")

QORRef<QORMarshallableCorba> QORMarshallableCorba::ForClass(const char* className) {
    const QORBinding* binding = QORDictionary::FindBinding(className, IID_QORMarshallableCorba);
    if (!binding || !binding->implementation->IsExtension())
        return {};
    return QORAdopt(static_cast<QORMarshallableCorba*>(binding->createAdapter(nullptr, nullptr)));
}
