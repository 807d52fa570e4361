#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "qor/QORExport.h"

/// The values of one sample of a device.
struct QORVRValues {
    std::vector<int> integers = {};
    std::vector<unsigned char> booleans = {};
    std::vector<double> doubles = {};
};

/// One of the events that a device driver has declared.
struct QORVREventDeclaration {
    std::string name;
    int integerCount = 0;
    int booleanCount = 0;
    int doubleCount = 0;
    int driverId = 0;
    std::string driverName = {};
    int position = 0;  ///< Among the driver's events.
};

/// An event of a device: as the manager lists it, without values, or as a sample of it. Cheap to copy.
class QOR_PLATFORM_API QORVRDeviceEvent {
public:
    /// An empty event, with no name.
    QORVRDeviceEvent(std::nullptr_t = nullptr) {}
    explicit QORVRDeviceEvent(QORVREventDeclaration declaration);
    /// A sample that comes from no driver.
    QORVRDeviceEvent(std::string name, QORVRValues values);

    /// A sample of this event.
    QORVRDeviceEvent WithValues(QORVRValues values) const;

    bool IsEmpty() const { return !m_declaration; }
    const QORVREventDeclaration& GetDeclaration() const;
    const std::string& GetName() const { return GetDeclaration().name; }
    int GetDeviceDriverID() const { return GetDeclaration().driverId; }

    /// Whether both are the same event of a driver of the same name, which may have restarted in between.
    bool IsSameEvent(const QORVRDeviceEvent& other) const;

    const QORVRValues& GetValues() const;
    int GetIntegerCount() const { return static_cast<int>(GetValues().integers.size()); }
    int GetBooleanCount() const { return static_cast<int>(GetValues().booleans.size()); }
    int GetDoubleCount() const { return static_cast<int>(GetValues().doubles.size()); }
    /// The first value of that kind; null when there is none.
    const int* GetIntegerValue() const { return First(GetValues().integers); }
    const unsigned char* GetBooleanValue() const { return First(GetValues().booleans); }
    const double* GetDoubleValue() const { return First(GetValues().doubles); }

private:
    template <class T>
    static const T* First(const std::vector<T>& values) {
        return values.empty() ? nullptr : values.data();
    }

    std::shared_ptr<const QORVREventDeclaration> m_declaration;
    std::shared_ptr<const QORVRValues> m_values;
};

using QORVREventList = std::vector<QORVRDeviceEvent>;
