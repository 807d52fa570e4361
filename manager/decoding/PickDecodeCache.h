#pragma once

#include <array>
#include <utility>

#include "qor/contract/QORIVisu.h"

class QORCellTableVisManager;

namespace qor {

/// The visualization interfaces along the path that was decoded last under the moving pointer. Level 0 is the cell's
/// root. All belong to one cell, since another may ask the same objects for other interfaces.
class PickDecodeCache {
public:
    using Cell = QORCellTableVisManager;

    QORRef<QORIVisu> Find(const Cell* cell, int level, const QORBaseUnknown& object) const {
        const bool hit = cell == m_cell && level < kLevels && m_slots[level].object == &object;
        return hit ? m_slots[level].visu : nullptr;
    }

    /// Deeper levels are not kept.
    void Store(const Cell* cell, int level, const QORBaseUnknown& object, QORRef<QORIVisu> visu) {
        if (!cell || !visu || level >= kLevels)
            return;
        // Letting go of an interface may end its object and so come back here: that must be the last step.
        const Slots outdated = cell == m_cell ? Slots() : std::exchange(m_slots, {});
        m_cell = cell;
        m_slots[level] = {&object, std::move(visu)};
    }

    void Clear() {
        m_cell = nullptr;
        const Slots outdated = std::exchange(m_slots, {});
    }

    void Forget(const Cell& cell) {
        if (&cell == m_cell)
            Clear();
    }

private:
    static constexpr int kLevels = 7;

    struct Slot {
        const QORBaseUnknown* object = nullptr;
        QORRef<QORIVisu> visu;  ///< Keeps `object` alive.
    };
    using Slots = std::array<Slot, kLevels>;

    const Cell* m_cell = nullptr;
    Slots m_slots;
};

}  // namespace qor
