#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "qor/contract/QORModifyMatrix.h"
#include "qor/scene/QORRep.h"
#include "qor/system/QORRef.h"

namespace qor {

/// Cells that show one object share its rep, and each of them is told of a relative move. Only one may apply it.
/// Other notifications may come between two cells' turns, so a move is remembered for as long as it exists.
class RelativeMoves {
public:
    /// Ignores all but relative moves.
    void Receive(QORModelNotification* notification) {
        const auto* move = QORKindCast<QORModifyMatrix>(notification);
        if (move && move->IsRelativeMode())
            m_moves[move->GetId()].source = notification;
    }

    /// A cell that is told a second time begins another round: the notification has been sent again.
    bool IsFirstTold(int callback, int moveId, QORRep& rep) {
        Round& round = m_moves[moveId].rounds[&rep];
        if (!round.rep || std::ranges::count(round.told, callback) > 0)
            round = {&rep, {}};
        round.told.push_back(callback);
        return round.told.size() == 1;
    }

    /// Looks only when the number of moves has doubled, so that it costs each of them little.
    void ForgetDead() {
        if (m_moves.size() <= 2 * m_survivors)
            return;
        std::erase_if(m_moves, [](const auto& move) { return !move.second.source; });
        m_survivors = m_moves.size();
    }

private:
    struct Round {
        QORWeak<QORRep> rep;  ///< A newer one may lie at the same address.
        std::vector<int> told;
    };
    struct Move {
        QORWeak<QORModelNotification> source;
        std::unordered_map<const QORRep*, Round> rounds;
    };

    std::unordered_map<int, Move> m_moves;
    std::size_t m_survivors = 0;
};

}  // namespace qor
