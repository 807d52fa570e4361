/*
 * Keeps a list of the living change managers for lookup by name, and stores the fields of change
 * records by key.
 */
#include "qor/system/QORChangeManager.h"

#include <algorithm>
#include <utility>

#include "qor/system/QORNotification.h"

namespace {

/// Newest first.
std::vector<QORChangeManager*>& LivingManagers() {
    // Never deleted, so a manager destroyed at program exit still finds the list.
    static auto* managers = new std::vector<QORChangeManager*>;
    return *managers;
}

}  // namespace

QORChangeManager::QORChangeManager(std::string name) : m_name(std::move(name)) {
    LivingManagers().insert(LivingManagers().begin(), this);
}

QORChangeManager::~QORChangeManager() {
    std::erase(LivingManagers(), this);
}

QORChangeManager* QORChangeManager::Find(std::string_view name) {
    // Of managers with the same name the newest is found, and the older one shows again once that
    // is destroyed.
    for (QORChangeManager* manager : LivingManagers())
        if (manager->m_name == name)
            return manager;
    return nullptr;
}

void QORChangeRecord::KeepText(const char* key, std::string_view text) {
    Set(key, std::string(text));
}

void QORChangeRecord::KeepNotification(const char* key, QORNotification* notification) {
    // The type name is stored beside the pointer, and is empty for a null notification.
    Set(key, Notification{notification, notification ? notification->IsA() : ""});
}

QORChangeRecord& QORChangeRecord::Set(const char* key, Value value) {
    // Keys are compared by their characters, not their address. Setting a key again replaces its
    // value and keeps its place.
    const auto field = std::ranges::find(m_fields, std::string_view(key), &Field::key);
    if (field != m_fields.end())
        field->value = std::move(value);
    else
        m_fields.push_back({key, std::move(value)});
    return *this;
}
