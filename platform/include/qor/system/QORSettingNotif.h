#pragma once

#include <string>

#include "qor/QORExport.h"
#include "qor/system/QORNotification.h"

/// Tells that settings have changed.
class QOR_PLATFORM_API QORSettingNotif : public QORNotification {
    QOR_DECLARE_CLASS(QORSettingNotif)

public:
    /// `key` is the setting that changed; empty when any may have.
    explicit QORSettingNotif(const char* event, const char* key = "");

    const char* GetEvent() const { return m_event.c_str(); }
    const char* GetKey() const { return m_key.c_str(); }

private:
    std::string m_event;
    std::string m_key;
};
