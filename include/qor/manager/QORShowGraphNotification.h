#pragma once

#include "qor/system/QORNotification.h"

/// A show mode and the object that it is meant for, which is not referenced. It has a name but no meta class.
class QOR_VIS_API QORShowGraphNotification : public QORNotification {
public:
    QORShowGraphNotification(QORBaseUnknown* data, int showMode) : m_data(data), m_showMode(showMode) {}

    const char* IsA() const override;
    int IsAKindOf(const char* className) const override;
    using QORNotification::IsAKindOf;

    QORBaseUnknown* GetDataNotification() const { return m_data; }
    void SetDataNotification(QORBaseUnknown* data) { m_data = data; }
    int GetShowMode() const { return m_showMode; }
    void SetShowMode(int showMode) { m_showMode = showMode; }

private:
    QORBaseUnknown* m_data;
    int m_showMode;
};
