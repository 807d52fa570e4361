#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// A collection of values whose positions count from 1.
template <class T>
class QORCollection {
public:
    QORCollection() = default;
    QORCollection(std::initializer_list<T> items) : m_items(items) {}
    explicit QORCollection(std::vector<T> items) : m_items(std::move(items)) {}

    int Size() const { return static_cast<int>(m_items.size()); }
    T& operator[](int position) { return m_items[position - 1]; }
    const T& operator[](int position) const { return m_items[position - 1]; }
    /// The first position that holds `item`, or 0.
    int Locate(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }

    void Append(T item) { m_items.push_back(std::move(item)); }
    void RemovePosition(int position) { m_items.erase(m_items.begin() + (position - 1)); }
    /// Removes the first position that holds `item`, and answers it; 0 when there is none.
    int RemoveValue(const T& item) {
        const int position = Locate(item);
        if (position != 0)
            RemovePosition(position);
        return position;
    }
    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::vector<T>& Items() { return m_items; }
    const std::vector<T>& Items() const { return m_items; }

    friend bool operator==(const QORCollection&, const QORCollection&) = default;

private:
    std::vector<T> m_items;
};

using QORRawCollPV = QORCollection<void*>;
using QORRawCollfloat = QORCollection<float>;
