#pragma once

#include <algorithm>

namespace qor {

/// The cursor of a path. It sits on a level or in a gap: before the first level, after the last, or where the level
/// under it was removed. Operations that answer a level answer -1 for a gap.
class PathCursor {
public:
    void ToTop() { m_place = 0; }
    void ToLeaf(int size) { m_place = 2 * size; }

    int Current() const { return m_place % 2 ? m_place / 2 : -1; }
    int Down(int size) {
        m_place = std::min((m_place + 1) | 1, 2 * size);
        return Current();
    }
    int Up() {
        m_place = std::max((m_place - 2) | 1, 0);
        return Current();
    }

    void Inserted(int level) {
        if (m_place > 2 * level)
            m_place += 2;
    }
    void Removed(int level) {
        if (m_place > 2 * level)
            m_place = std::max(m_place - 2, 2 * level);
    }

private:
    int m_place = 0;  // 2 * level + 1 on a level, 2 * level in the gap above it.
};

}  // namespace qor
