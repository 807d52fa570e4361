#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "qor/QORExport.h"

class QORChangeRecord;
class QORNotification;

/// A developer's tool that is told, step by step, what the model and the visualization manager do. None comes with the
/// library: an application derives one and publishes it as "QORSimpleChangeManager".
class QOR_PLATFORM_API QORChangeManager {
public:
    /// Can be found under `name` while it lives. Of two with one name, the newer is found.
    explicit QORChangeManager(std::string name);
    QORChangeManager(const QORChangeManager&) = delete;
    QORChangeManager& operator=(const QORChangeManager&) = delete;
    virtual ~QORChangeManager();

    /// Null when there is none. Cheap enough to ask each time, so do not keep the answer. User-interface thread only.
    static QORChangeManager* Find(std::string_view name);

    /// `producer` will commit records of `kind`. False when the manager is not interested.
    virtual bool Register(std::string_view kind, const void* producer) = 0;
    virtual void Unregister(std::string_view kind, const void* producer) = 0;

    /// The addresses in a record identify objects, which may be gone by now: never follow them.
    virtual void Commit(const QORChangeRecord& record) = 0;

private:
    std::string m_name;
};

/// The named fields that describe one step. It goes to its manager at Commit() or at the end of its scope. Without a
/// manager it does nothing, so its users need no test:
///
///     QORChangeRecord(manager, "ModelEvents", this).SetText("method", "Dispatch").SetObject("dispatcher", this);
class QOR_PLATFORM_API QORChangeRecord {
public:
    struct Notification {
        const void* address;
        std::string className;
    };
    using Value = std::variant<std::string, int, const void*, std::vector<const void*>, Notification>;
    struct Field {
        std::string key;
        Value value;
    };

    /// `kind` must outlive the record.
    QORChangeRecord(QORChangeManager* manager, std::string_view kind, const void* producer)
        : m_manager(manager), m_kind(kind), m_producer(producer) {}
    QORChangeRecord(const QORChangeRecord&) = delete;
    QORChangeRecord& operator=(const QORChangeRecord&) = delete;
    ~QORChangeRecord() { Commit(); }

    /// Whether fields are being kept.
    explicit operator bool() const { return m_manager != nullptr; }

    // Only the test whether anybody keeps the fields is inline: most records are made where nobody does.
    QORChangeRecord& SetText(const char* key, std::string_view text) {
        if (m_manager)
            KeepText(key, text);
        return *this;
    }
    QORChangeRecord& SetInt(const char* key, int value) { return m_manager ? Set(key, value) : *this; }
    QORChangeRecord& SetObject(const char* key, const void* object) { return m_manager ? Set(key, object) : *this; }
    QORChangeRecord& SetList(const char* key, const std::vector<const void*>& objects) {
        return m_manager ? Set(key, objects) : *this;
    }
    QORChangeRecord& SetNotification(const char* key, QORNotification* notification) {
        if (m_manager)
            KeepNotification(key, notification);
        return *this;
    }

    /// Hands the record over now. Whatever is set afterwards is dropped.
    void Commit() {
        if (QORChangeManager* manager = m_manager) {
            m_manager = nullptr;
            manager->Commit(*this);
        }
    }

    std::string_view Kind() const { return m_kind; }
    const void* Producer() const { return m_producer; }

    /// In the order they were first set.
    const std::vector<Field>& Fields() const { return m_fields; }

private:
    void KeepText(const char* key, std::string_view text);
    void KeepNotification(const char* key, QORNotification* notification);
    QORChangeRecord& Set(const char* key, Value value);

    QORChangeManager* m_manager;
    std::string_view m_kind;
    const void* m_producer;
    std::vector<Field> m_fields;
};
