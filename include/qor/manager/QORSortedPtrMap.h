#pragma once

#include <iterator>
#include <list>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qor/system/QORList.h"

class QORManipulator;
class QORPathElement;

/// From pointers, in ascending order, to lists of distinct pointers in their order of addition. It owns nothing, and a
/// key lives as long as it has a value. Adding and removing do not slow down as a key's list grows.
template <class Key, class Value>
class QORSortedPtrMap {
public:
    /// -1 for a null key; else 1, also when the pair was there.
    int Add(Key* key, Value* value) {
        if (!key)
            return -1;
        m_entries[key].Add(value);
        return 1;
    }

    /// 0 when the map is empty; else 1, also when the pair was not there.
    int Remove(Key* key, Value* value) {
        if (m_entries.empty())
            return 0;
        if (const auto entry = m_entries.find(key); entry != m_entries.end() && entry->second.RemoveAndIsEmpty(value))
            m_entries.erase(entry);
        return 1;
    }

    /// The number of keys.
    int Size() const { return static_cast<int>(m_entries.size()); }
    bool Contains(Key* key) const { return m_entries.contains(key); }

    /// The key's place in the order, or -1.
    int FindIndex(Key* key) const {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? -1 : static_cast<int>(std::distance(m_entries.begin(), entry));
    }

    /// The map's own list, good until the map changes; null for an absent key.
    const list<Value>* Find(Key* key) const {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : &entry->second.AsList();
    }

    /// Null for an absent key.
    Value* First(Key* key) const {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : entry->second.First();
    }

    std::vector<Key*> Keys() const {
        std::vector<Key*> keys;
        for (const auto& entry : m_entries)
            keys.push_back(entry.first);
        return keys;
    }

    /// Every value but null, once, key by key.
    list<Value> GetAllValues() const {
        list<Value> all;
        std::unordered_set<Value*> seen{nullptr};
        for (const auto& entry : m_entries)
            for (Value* value : entry.second.AsList())
                if (seen.insert(value).second)
                    all.Append(value);
        return all;
    }

    // For maps of path-element reps. A null manipulator stands for any.

    int FindPathElementRep(Key* key, const QORPathElement& path, const QORManipulator* manipulator) const {
        return Locate(key, path, manipulator) != nullptr;
    }

    /// `removed` gets the rep that was taken out, or null.
    int RemovePathElementRep(Key* key, const QORPathElement& path, const QORManipulator* manipulator, Value*& removed) {
        removed = Locate(key, path, manipulator);
        return removed ? Remove(key, removed) : 0;
    }

private:
    class Values {
    public:
        void Add(Value* value) {
            if (m_places.contains(value))
                return;
            m_places.emplace(value, m_order.insert(m_order.end(), value));
            if (!m_flat.IsEmpty())
                m_flat.Append(value);
        }

        bool RemoveAndIsEmpty(Value* value) {
            if (const auto place = m_places.extract(value)) {
                m_order.erase(place.mapped());
                m_flat.Clear();
            }
            return m_order.empty();
        }

        Value* First() const { return m_order.front(); }

        const list<Value>& AsList() const {
            if (m_flat.IsEmpty())
                for (Value* value : m_order)
                    m_flat.Append(value);
            return m_flat;
        }

    private:
        std::list<Value*> m_order;
        std::unordered_map<Value*, typename std::list<Value*>::iterator> m_places;
        mutable list<Value> m_flat;  ///< Equal to `m_order`, or empty until somebody asks.
    };

    Value* Locate(Key* key, const QORPathElement& path, const QORManipulator* manipulator) const {
        if (const list<Value>* reps = Find(key))
            for (Value* rep : *reps)
                if ((!manipulator || rep->GetManipulator() == manipulator) && rep->GetPathElement() == path)
                    return rep;
        return nullptr;
    }

    std::map<Key*, Values> m_entries;
};
