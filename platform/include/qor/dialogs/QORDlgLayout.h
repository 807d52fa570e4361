#pragma once

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgConstants.h"

#include <array>
#include <map>
#include <vector>

class QORDialog;

enum QORDlgAxis { QORDlgAxisX = 0, QORDlgAxisY = 1 };

/// Where the children of a container go, whichever way they were constrained: cells of one table without empty
/// rows or columns. The arrays are indexed by QORDlgAxis.
struct QORDlgArrangement {
    enum class Alignment { Start, Centre, End, Fill };

    struct Span {
        int first = 0;
        int count = 1;
        Alignment alignment = Alignment::Fill;

        bool operator==(const Span&) const = default;
    };

    struct Item {
        QORDialog* widget = nullptr;
        std::array<Span, 2> spans;

        bool operator==(const Item&) const = default;
    };

    std::vector<Item> items;
    /// For each column, and each row, whether it takes spare room. When none does, the room stays at the far end.
    std::array<std::vector<bool>, 2> stretches;

    bool operator==(const QORDlgArrangement&) const = default;
};

/// The constraints that a container keeps on its children. QORDialog fills it in.
struct QOR_PLATFORM_API QORDlgLayout {
    struct Attachment {
        const QORDialog* widget;
        QORDlgAttachment mode;
    };

    std::map<const QORDialog*, QORDlgCell> cells;
    std::vector<const QORDialog*> filling;
    /// The tabulation lines by the axis that they divide: the vertical ones come first.
    std::array<std::map<int, std::vector<Attachment>>, 2> lines;
    std::array<std::map<int, bool>, 2> resizable;
    QORDlgOrientation orientation = QORDlgLeftToRight;

    void Forget(const QORDialog* child);

    /// Arranges the shown children of `container`. Those without a constraint follow the others.
    static QORDlgArrangement Arrange(const QORDialog& container);
};
