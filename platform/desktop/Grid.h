#pragma once

#include "platform/desktop/Peer.h"

#include <vector>

namespace qor::desktop {

inline constexpr int kMargin = 8;

/// Lays the children of a model out in a Qt widget.
class Grid {
public:
    /// A margin is left out around a drawing window, which should reach the border.
    Grid(QWidget& area, int margin) : m_area(area), m_margin(margin) {}

    /// Updates the children too.
    void Update(Mirror& mirror, const QORDialog& model);

private:
    void Rebuild();

    QWidget& m_area;
    int m_margin;
    QORDlgArrangement m_arrangement;
    std::vector<QPointer<QWidget>> m_widgets;  ///< One for each item of the arrangement.
};

}  // namespace qor::desktop
