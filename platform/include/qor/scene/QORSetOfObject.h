#pragma once

#include <unordered_set>
#include <vector>

#include "qor/system/QORRef.h"

/// Objects in the order they were added, each once and with one reference.
class QORSetOfObject {
public:
    /// Answers 0 for null and for an object that is there already.
    int AddElement(QORBaseUnknown* object) {
        if (!object || !m_members.insert(object).second)
            return 0;
        m_objects.emplace_back(object);
        return 1;
    }

    int GetSize() const { return static_cast<int>(m_objects.size()); }
    /// Null out of range; no reference is added.
    QORBaseUnknown* operator[](int index) const {
        return index >= 0 && index < GetSize() ? m_objects[index].Get() : nullptr;
    }

private:
    std::vector<QORRef<QORBaseUnknown>> m_objects;
    std::unordered_set<const QORBaseUnknown*> m_members;
};
