/*
 * Holds a device event as two shared, constant parts, its declaration and its values, so that a
 * sample made by WithValues shares the declaration of its source. Either part may be null, and the
 * getters then answer an empty one.
 */
#include "qor/vr/QORVRDeviceEvent.h"

#include <utility>

QORVRDeviceEvent::QORVRDeviceEvent(QORVREventDeclaration declaration)
    : m_declaration(std::make_shared<const QORVREventDeclaration>(std::move(declaration))) {}

// The counts are read before the body moves the values away, because the delegated constructor
// finishes first.
QORVRDeviceEvent::QORVRDeviceEvent(std::string name, QORVRValues values)
    : QORVRDeviceEvent(QORVREventDeclaration{.name = std::move(name),
                                             .integerCount = static_cast<int>(values.integers.size()),
                                             .booleanCount = static_cast<int>(values.booleans.size()),
                                             .doubleCount = static_cast<int>(values.doubles.size())}) {
    m_values = std::make_shared<const QORVRValues>(std::move(values));
}

QORVRDeviceEvent QORVRDeviceEvent::WithValues(QORVRValues values) const {
    QORVRDeviceEvent sample = *this;
    sample.m_values = std::make_shared<const QORVRValues>(std::move(values));
    return sample;
}

const QORVREventDeclaration& QORVRDeviceEvent::GetDeclaration() const {
    static const QORVREventDeclaration kNone;
    return m_declaration ? *m_declaration : kNone;
}

const QORVRValues& QORVRDeviceEvent::GetValues() const {
    static const QORVRValues kNone;
    return m_values ? *m_values : kNone;
}

bool QORVRDeviceEvent::IsSameEvent(const QORVRDeviceEvent& other) const {
    // Counts and values are not compared, so two samples of one declaration are the same event,
    // and so are two events without a declaration.
    const QORVREventDeclaration& a = GetDeclaration();
    const QORVREventDeclaration& b = other.GetDeclaration();
    return a.position == b.position && a.name == b.name && a.driverName == b.driverName;
}
