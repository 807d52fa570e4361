/*
 * Builds setting notifications, storing a null event or key as empty text.
 */
#include "qor/system/QORSettingNotif.h"

QOR_IMPLEMENT_CLASS(QORSettingNotif, QORNotification)

QORSettingNotif::QORSettingNotif(const char* event, const char* key)
    : m_event(event ? event : ""), m_key(key ? key : "") {}
