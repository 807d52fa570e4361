#include "qor/scene/QORModelIdentificator.h"

QOR_IMPLEMENT_CLASS(QORModelIdentificator, QORBaseUnknown)

QORModelIdentificator::QORModelIdentificator(const QORBaseUnknown* object) {
    // An extension that extends nothing stands for itself.
    QORBaseUnknown* const implementation = QORImplOf(object);
    m_object = implementation ? implementation : const_cast<QORBaseUnknown*>(object);
    m_number = reinterpret_cast<std::intptr_t>(m_object.Address());
}

QORBaseUnknown* QORModelIdentificator::GetId() const {
    // An object announces its deletion while it dies, and its reps must still be found then.
    return m_object.Address();
}
