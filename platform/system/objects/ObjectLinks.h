#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORRef.h"

class QORCallbackManager;

namespace qor {

struct Subscription;

/// The extensions and adapters of one object, oldest first; an adapter always comes after its extension. Every query
/// searches them, so the usual few lie right here.
class Parts {
public:
    /// An extension under its meta class, or an adapter under its binding.
    struct Entry {
        const void* key;
        QORBaseUnknown* part;
    };

    std::size_t Size() const { return m_size; }
    const Entry& operator[](std::size_t index) const {
        return index < kUsualCount ? m_first[index] : (*m_further)[index - kUsualCount];
    }
    // Every query that an extension answers searches here, and the first of them appends too, so the usual few are
    // handled inline and only the further ones out of line.
    QORBaseUnknown* Find(const void* key) const {
        const std::size_t usual = m_size < kUsualCount ? m_size : kUsualCount;
        for (std::size_t index = 0; index < usual; ++index)
            if (m_first[index].key == key)
                return m_first[index].part;
        return m_size > kUsualCount ? FindFurther(key) : nullptr;
    }
    void Append(const Entry& entry) {
        if (m_size < kUsualCount)
            m_first[m_size++] = entry;
        else
            AppendFurther(entry);
    }
    QORBaseUnknown* TakeLast();

private:
    /// A model object usually gets three extensions with an adapter each.
    static constexpr std::size_t kUsualCount = 6;

    QORBaseUnknown* FindFurther(const void* key) const;
    void AppendFurther(const Entry& entry);

    std::size_t m_size = 0;
    std::array<Entry, kUsualCount> m_first;
    std::unique_ptr<std::vector<Entry>> m_further;
};

/// Everything that ties an object to others. Most objects have none of it, so it is made on first need.
struct ObjectLinks : QORSysAllocator {
    Parts parts;
    QORRef<WeakCell> weak;
    Subscription* subscriptions = nullptr;  ///< Those of which the object is the subscriber.
    QORCallbackManager* callbacks = nullptr;

    static ObjectLinks& Of(const QORBaseUnknown& object);
    static ObjectLinks* Find(const QORBaseUnknown& object) { return object.m_links; }

    static QORBaseUnknown* FindPart(const QORBaseUnknown& object, const void* key) {
        return object.m_links ? object.m_links->parts.Find(key) : nullptr;
    }
    static void AddPart(QORBaseUnknown& object, const void* key, QORBaseUnknown& part) {
        Of(object).parts.Append({key, &part});
    }
    static void AttachExtension(QORBaseUnknown* object, QORBaseUnknown& extension);
    static void AttachAdapter(QORBaseUnknown& target, QORBaseUnknown& adapter);
    void DestroyParts();

    void EndSubscriptions();
};

}  // namespace qor
