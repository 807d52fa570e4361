#pragma once

// A meta class's answers form an open-addressed table, a power of two in size, by identifier. A free slot is one that
// is not `known`.

#include <cstdint>
#include <cstring>

#include "qor/system/QORMetaClass.h"

namespace qor {

/// Identifiers of one family share many of their bits, so all of them count.
inline std::size_t FirstSlotOf(const IID& id, std::size_t size) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    // The high bits of a product are the well mixed ones; these take the slot's number from above any table's size.
    constexpr int kMixedBits = 40;
    std::uint64_t first = 0, second = 0;
    std::memcpy(&first, &id, sizeof first);
    std::memcpy(&second, id.Data4, sizeof second);
    return static_cast<std::size_t>(((first ^ second * kGoldenRatio) * kGoldenRatio) >> kMixedBits) & (size - 1);
}

inline std::size_t NextSlot(std::size_t slot, std::size_t size) {
    return (slot + 1) & (size - 1);
}

}  // namespace qor

inline const QORMetaClass::Answer* QORMetaClass::FindAnswer(const IID& id) const {
    const std::size_t size = m_answers.size();
    if (size == 0)
        return nullptr;
    for (std::size_t slot = qor::FirstSlotOf(id, size);; slot = qor::NextSlot(slot, size)) {
        const Answer& answer = m_answers[slot];
        if (!answer.known)
            return nullptr;
        if (answer.id == id)
            return &answer;
    }
}
