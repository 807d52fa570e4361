#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

/// The pointer list of the library's signatures. It owns nothing and may hold nulls. Indices count from 0.
template <class T>
class list {
public:
    list() = default;
    list(std::initializer_list<T*> items) : m_items(items) {}
    explicit list(std::vector<T*> items) : m_items(std::move(items)) {}

    int Size() const { return static_cast<int>(m_items.size()) - m_gaps; }
    bool IsEmpty() const { return m_items.empty(); }
    /// Null out of range.
    T* operator[](int index) const { return index >= 0 && index < Size() ? Items()[index] : nullptr; }
    /// The last place that holds `item`, or -1.
    int IndexOf(const T* item) const {
        return static_cast<int>(Items().rend() - std::find(Items().rbegin(), Items().rend(), item)) - 1;
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    void Append(T* item) { m_items.push_back(item); }
    list& operator+=(T* item) {
        Append(item);
        return *this;
    }
    /// Linear in the size. False when it was there.
    bool AppendIfAbsent(T* item) {
        if (Contains(item))
            return false;
        Append(item);
        return true;
    }
    void Insert(int index, T* item) {
        Items().insert(Items().begin() + index, item);
        if (index < m_cursor)
            ++m_cursor;
    }
    /// Removes the last place that holds `item`. False when there is none.
    bool Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        Items().erase(Items().begin() + index);
        if (index < m_cursor)
            --m_cursor;
    }
    void Swap(int a, int b) { std::swap(Items()[a], Items()[b]); }
    void Clear() {
        m_items.clear();
        m_cursor = 0;
        m_gaps = 0;
    }

    /// The list's own cursor, which removals and insertions keep in step. `Next` answers null at the end.
    void Rewind() const { m_cursor = 0; }
    T* Next() const {
        CloseGaps();
        return m_cursor < Size() ? m_items[m_cursor++] : nullptr;
    }

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    /// For the standard algorithms. Changes made here do not move the cursor.
    std::vector<T*>& Items() { return CloseGaps(); }
    const std::vector<T*>& Items() const { return CloseGaps(); }

    friend bool operator==(const list& a, const list& b) { return a.Items() == b.Items(); }

    /// For the owner of a long list without nulls: `Vacate` removes in constant time, amortised, by leaving a null in
    /// one of the `Slots`. No other operation sees such gaps. The last slot is never one.
    const std::vector<T*>& Slots() const { return m_items; }
    void Vacate(std::size_t slot) {
        m_items[slot] = nullptr;
        for (++m_gaps; m_gaps > 0 && !m_items.back(); --m_gaps)
            m_items.pop_back();
        m_cursor = std::min(m_cursor, static_cast<int>(m_items.size()));
        if (m_gaps > Size())
            CloseGaps();
    }

private:
    std::vector<T*>& CloseGaps() const {
        if (m_gaps > 0) {
            m_cursor -= static_cast<int>(std::count(m_items.begin(), m_items.begin() + m_cursor, nullptr));
            std::erase(m_items, nullptr);
            m_gaps = 0;
        }
        return m_items;
    }

    mutable std::vector<T*> m_items;
    mutable int m_cursor = 0;
    mutable int m_gaps = 0;
};
