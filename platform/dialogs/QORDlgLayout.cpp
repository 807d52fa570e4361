/*
 * Turns the layout wishes of a container's children into items with a track span on each axis,
 * plus a flag per track that says whether it stretches. Arrange drives it: children are placed by
 * tabulation lines or by grid cells, those left over are appended, and then each axis is compacted
 * and given its stretching tracks. The steps share one item list and depend on their order,
 * because the later ones renumber the tracks that the earlier ones assigned.
 */
#include "qor/dialogs/QORDlgLayout.h"

#include "qor/dialogs/QORDialog.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace {

using Alignment = QORDlgArrangement::Alignment;
using Item = QORDlgArrangement::Item;
using Span = QORDlgArrangement::Span;
using Widgets = std::vector<QORDialog*>;

constexpr std::array kAxes{QORDlgAxisX, QORDlgAxisY};

QORDlgAxis Across(QORDlgAxis axis) {
    return axis == QORDlgAxisX ? QORDlgAxisY : QORDlgAxisX;
}

int EndOf(const Span& span) {
    return span.first + span.count;
}

// Spans count from track 0, so the furthest end is the number of tracks; no items give 0.
int TrackCount(const std::vector<Item>& items, QORDlgAxis axis) {
    int count = 0;
    for (const Item& item : items)
        count = std::max(count, EndOf(item.spans[axis]));
    return count;
}

// On the X axis, left alone gives Start, right alone End, and both give Fill, or Centre if the
// natural width is kept. Neither side gives Centre as well. A negative column becomes 0 and a span
// below 1 becomes 1.
Span SpanInGrid(const QORDlgCell& cell, QORDlgAxis axis) {
    const bool x = axis == QORDlgAxisX;
    const bool atStart = cell.justification & (x ? QORDlgCellLeft : QORDlgCellTop);
    const bool atEnd = cell.justification & (x ? QORDlgCellRight : QORDlgCellBottom);
    const bool natural = cell.justification & (x ? QORDlgCellNaturalWidth : QORDlgCellNaturalHeight);

    Alignment alignment = atStart && !natural ? Alignment::Fill : Alignment::Centre;
    if (atStart != atEnd)
        alignment = atStart ? Alignment::Start : Alignment::End;
    return {std::max(x ? cell.column : cell.row, 0), std::max(x ? cell.columnSpan : cell.rowSpan, 1), alignment};
}

/// Turns the tabulations of one axis into tracks. Every line and every edge of a widget is a node, every rule says
/// that one node comes no earlier than another, and each node takes the first track that the rules allow.
class TabulationSolver {
public:
    // The order of the steps matters: AddSequence reads the leading, trailing and next lines that
    // AddLines records, and Solve needs the complete set of rules.
    TabulationSolver(const QORDlgLayout& layout, const Widgets& widgets, QORDlgAxis axis) : m_axis(axis) {
        for (const QORDialog* widget : widgets) {
            const Edges edges{.start = AddNode(), .end = AddNode()};
            // An end comes at least one track after its start, so every widget has a track of its
            // own to occupy.
            m_rules.push_back({edges.start, edges.end, 1});
            m_edges.emplace(widget, edges);
        }
        AddLines(layout.lines[axis]);
        // Attachments to a line of the other axis say nothing about a position on this one, only
        // about the order in which widgets follow each other.
        for (const auto& [number, attachments] : layout.lines[Across(axis)])
            AddSequence(attachments);
        Solve();
    }

    // The end node holds the earliest possible end, but the widget extends to the nearest node
    // that must follow it. If it starts in track 0 and its followers sit in tracks 2 and 3, it
    // spans two tracks. Without a follower it reaches the last track in use. The minimum of 1
    // covers contradictory rules, which can leave a follower at or before the start.
    Span SpanOf(const QORDialog& widget) const {
        const Edges& edges = m_edges.at(&widget);
        int end = *std::ranges::max_element(m_tracks);
        for (const Rule& rule : m_rules)
            if (rule.before == edges.end)
                end = std::min(end, m_tracks[rule.after]);
        const int first = m_tracks[edges.start];
        return {first, std::max(end - first, 1), AlignmentOf(widget, edges)};
    }

private:
    using Attachments = std::vector<QORDlgLayout::Attachment>;

    struct Rule {
        int before;
        int after;
        int distance = 0;
    };

    struct Edges {
        int start;
        int end;
        std::optional<QORDlgAttachment> leading = std::nullopt;
        int leadingLine = 0;
        std::optional<int> trailingLine = std::nullopt;
        std::optional<int> nextLine = std::nullopt;  ///< The line that a loose far edge must not cross.
    };

    // A node is an index into m_tracks, and its track starts at 0 and can only grow in Solve.
    int AddNode() {
        m_tracks.push_back(0);
        return static_cast<int>(m_tracks.size()) - 1;
    }

    void AddLines(const std::map<int, Attachments>& lines) {
        const int firstLine = AddNode();
        int line = firstLine;
        for (const auto& [number, attachments] : lines) {
            for (const auto& [widget, mode] : attachments)
                Hold(widget, mode, line);
            // The node line + 1 is created by the AddNode call right after this, so no other node
            // may be added in between. The distance of 0 lets neighbouring lines share a track
            // until a widget between them pushes them apart. The last round leaves one extra node
            // that closes the final line.
            m_rules.push_back({line, line + 1});
            line = AddNode();
        }
        // A loose edge stays between the widget's line and the neighbouring one.
        for (auto& [widget, edges] : m_edges) {
            if (edges.leading) {
                if (!edges.trailingLine)
                    edges.nextLine = edges.leadingLine + 1;
                // Two opposite rules pin the start to its line, since neither may come before the
                // other. The end has to stay at or before the trailing line, or the next line if
                // there is none.
                m_rules.push_back({edges.leadingLine, edges.start});
                m_rules.push_back({edges.start, edges.leadingLine});
                m_rules.push_back({edges.end, edges.trailingLine.value_or(edges.leadingLine + 1)});
            } else if (edges.trailingLine) {
                // With a trailing line only, the widget lies between that line and the one before
                // it. On the first line there is none before, so it takes the room between the
                // first line and the second instead.
                m_rules.push_back({std::max(*edges.trailingLine - 1, firstLine), edges.start});
                m_rules.push_back({edges.end, std::max(*edges.trailingLine, firstLine + 1)});
            }
        }
    }

    // Attachments of widgets that are not being arranged, such as hidden ones, are ignored. If a
    // widget has several attachments of one kind, the last one counts.
    void Hold(const QORDialog* widget, QORDlgAttachment mode, int line) {
        const auto found = m_edges.find(widget);
        if (found == m_edges.end())
            return;
        if (mode == QORDlgTrailing) {
            found->second.trailingLine = line;
        } else {
            found->second.leading = mode;
            found->second.leadingLine = line;
        }
    }

    /// The widgets on a crossing line follow each other, unless their own lines already tell their order. One that
    /// has no line of its own stays between the lines of the widget before it.
    void AddSequence(const Attachments& attachments) {
        const Edges* previous = nullptr;
        for (const auto& attachment : attachments) {
            const auto found = m_edges.find(attachment.widget);
            if (found == m_edges.end())
                continue;
            Edges& edges = found->second;
            // A widget listed twice in a row must not be told to follow itself, as its end can
            // never come before its own start.
            if (previous && previous != &edges && !(previous->leading && edges.leading))
                m_rules.push_back({previous->end, edges.start});
            // The bound is copied into the widget's own edges, so it passes on along a whole run
            // of widgets without lines.
            if (previous && previous->nextLine && !edges.leading && !edges.trailingLine) {
                edges.nextLine = previous->nextLine;
                m_rules.push_back({edges.end, *edges.nextLine});
            }
            previous = &edges;
        }
    }

    /// The number of rounds is bounded, since rules may contradict each other.
    void Solve() {
        bool moved = true;
        // Rules that agree settle within one round per node, because a chain of rules cannot pass
        // through more nodes than there are. For a start in track 0, the distance of 1 lifts the
        // end to 1, and a follower of that end is then lifted to 1 too.
        for (std::size_t round = 0; moved && round < m_tracks.size(); ++round) {
            moved = false;
            for (const Rule& rule : m_rules) {
                const int earliest = m_tracks[rule.before] + rule.distance;
                if (m_tracks[rule.after] >= earliest)
                    continue;
                m_tracks[rule.after] = earliest;
                moved = true;
            }
        }
    }

    // Held at both edges, a widget fills its span. With a trailing line alone it fills only if it
    // is elastic, and otherwise sits at the end.
    Alignment AlignmentOf(const QORDialog& widget, const Edges& edges) const {
        if (edges.trailingLine)
            return edges.leading || widget.IsElastic(m_axis) ? Alignment::Fill : Alignment::End;
        if (edges.leading == QORDlgFlushEnd)
            return Alignment::End;
        return edges.leading == QORDlgCentred ? Alignment::Centre : Alignment::Start;
    }

    QORDlgAxis m_axis;
    std::map<const QORDialog*, Edges> m_edges;
    std::vector<Rule> m_rules;
    std::vector<int> m_tracks;
};

// One attachment on either axis is enough; on the other axis the solver then places the widget by
// its sequence.
bool IsOnALine(const QORDlgLayout& layout, const QORDialog* widget) {
    for (const auto& lines : layout.lines)
        for (const auto& [number, attachments] : lines)
            if (std::ranges::count(attachments, widget, &QORDlgLayout::Attachment::widget))
                return true;
    return false;
}

// Widgets without a cell are left out here and picked up later by AppendTheRest.
std::vector<Item> PlaceOnGrid(const QORDlgLayout& layout, const Widgets& widgets) {
    std::vector<Item> items;
    for (QORDialog* widget : widgets)
        if (const auto cell = layout.cells.find(widget); cell != layout.cells.end())
            items.push_back({widget, {SpanInGrid(cell->second, QORDlgAxisX), SpanInGrid(cell->second, QORDlgAxisY)}});
    return items;
}

std::vector<Item> PlaceOnLines(const QORDlgLayout& layout, Widgets widgets) {
    // Both solvers must see the same widgets that are asked for below, because SpanOf looks each
    // one up and throws if it is absent.
    std::erase_if(widgets, [&](const QORDialog* widget) { return !IsOnALine(layout, widget); });
    const TabulationSolver columns(layout, widgets, QORDlgAxisX);
    const TabulationSolver rows(layout, widgets, QORDlgAxisY);
    std::vector<Item> items;
    for (QORDialog* widget : widgets)
        items.push_back({widget, {columns.SpanOf(*widget), rows.SpanOf(*widget)}});
    return items;
}

bool FillsParent(const QORDlgLayout& layout, const QORDialog* widget) {
    return std::ranges::count(layout.filling, widget) != 0;
}

// Each widget without a place gets a new track behind all others and spans the full breadth. With
// items on 2 columns and 3 rows and a left-to-right orientation, the first one goes to column 2
// and covers all 3 rows. The track count is taken again for each widget, since the one just added
// has raised it.
void AppendTheRest(const QORDlgLayout& layout, const Widgets& widgets, std::vector<Item>& items) {
    const QORDlgAxis along = layout.orientation == QORDlgLeftToRight ? QORDlgAxisX : QORDlgAxisY;
    const int breadth = std::max(TrackCount(items, Across(along)), 1);
    for (QORDialog* widget : widgets) {
        if (std::ranges::count(items, widget, &Item::widget))
            continue;
        Item item{widget, {}};
        item.spans[along].first = TrackCount(items, along);
        item.spans[Across(along)].count = breadth;
        items.push_back(item);
    }
}

/// Keeps only the tracks in which an item starts or that were asked to stretch; answers the numbers that they had.
std::vector<int> DropEmptyTracks(std::vector<Item>& items, QORDlgAxis axis, const std::map<int, bool>& resizable) {
    // Example: spans of tracks 0 to 2 and of track 3 alone use only the starts 0 and 3. They
    // become tracks 0 and 1 with a count of 1 each, and the answer is {0, 3}.
    std::set<int> used;
    for (const Item& item : items)
        used.insert(item.spans[axis].first);
    for (const auto& [track, stretches] : resizable) {
        const auto covers = [&, number = track](const Item& item) {
            return item.spans[axis].first <= number && number < EndOf(item.spans[axis]);
        };
        // A track that should stretch but lies under no item is dropped.
        if (stretches && std::ranges::any_of(items, covers))
            used.insert(track);
    }

    std::vector<int> kept(used.begin(), used.end());
    // The new number is the count of kept tracks before the old one, which also works for an end
    // that was itself dropped.
    const auto renumber = [&](int track) {
        return static_cast<int>(std::ranges::lower_bound(kept, track) - kept.begin());
    };
    for (Item& item : items) {
        Span& span = item.spans[axis];
        // Both ends are renumbered from the old span before it is overwritten. The count stays at
        // least 1 because the item's own first track is always kept.
        span = {renumber(span.first), renumber(EndOf(span)) - renumber(span.first), span.alignment};
    }
    return kept;
}

/// The tracks that were asked to stretch; else those of the elastic items; else those of the items that fill.
std::vector<bool> ChooseStretches(const std::vector<Item>& items, QORDlgAxis axis, const std::vector<int>& numbers,
                                  const QORDlgLayout& layout) {
    const std::map<int, bool>& resizable = layout.resizable[axis];
    std::vector<bool> stretches;
    // The layout knows tracks by their numbers from before compaction, so each kept track is
    // looked up by its old number.
    for (const int number : numbers)
        stretches.push_back(resizable.contains(number) && resizable.at(number));

    // Does nothing once some track stretches, which gives the earlier choice priority over the
    // later ones. An item over several tracks stretches only its last one, and a track with an
    // entry in resizable, even a false one, is left as the layout set it.
    const auto stretchItemsThat = [&](auto wantsRoom) {
        if (std::ranges::find(stretches, true) != stretches.end())
            return;
        for (const Item& item : items) {
            const int last = EndOf(item.spans[axis]) - 1;
            if (item.spans[axis].alignment == Alignment::Fill && !resizable.contains(numbers[last]) && wantsRoom(item))
                stretches[last] = true;
        }
    };
    stretchItemsThat(
        [&](const Item& item) { return item.widget->IsElastic(axis) || FillsParent(layout, item.widget); });
    // Spare height stays at the bottom, and a row of loose widgets stays together.
    if (axis == QORDlgAxisX)
        stretchItemsThat([&](const Item& item) {
            // Only items that reach the last column qualify, and a widget with neither cell nor
            // line does so only when there is a single column.
            const bool loose = !layout.cells.contains(item.widget) && !IsOnALine(layout, item.widget);
            return EndOf(item.spans[axis]) == std::ssize(numbers) && (!loose || numbers.size() == 1);
        });
    return stretches;
}

}  // namespace

// Lines left empty go too, because AddLines would still make a node of them and they would count
// as a neighbouring line.
void QORDlgLayout::Forget(const QORDialog* child) {
    cells.erase(child);
    std::erase(filling, child);
    for (auto& axisLines : lines) {
        for (auto& [number, attachments] : axisLines)
            std::erase_if(attachments, [child](const Attachment& attachment) { return attachment.widget == child; });
        std::erase_if(axisLines, [](const auto& line) { return line.second.empty(); });
    }
}

QORDlgArrangement QORDlgLayout::Arrange(const QORDialog& container) {
    const QORDlgLayout& layout = container.GetLayout();
    Widgets widgets = container.GetChildren();
    std::erase_if(widgets, [](const QORDialog* widget) { return !widget->IsShown() || !widget->IsLaidOut(); });

    QORDlgArrangement arrangement{.items = PlaceOnLines(layout, widgets), .stretches = {}};
    // Lines take precedence. Cells are used when no shown child is on a line, or when the
    // container has the grid style and at least one cell is set.
    if (arrangement.items.empty() || (container.HasStyle(QORDlgGridLayout) && !layout.cells.empty()))
        arrangement.items = PlaceOnGrid(layout, widgets);
    // This must happen before tracks are dropped, so that the new tracks are numbered in the same
    // way as those of the placed items.
    AppendTheRest(layout, widgets, arrangement.items);

    for (const QORDlgAxis axis : kAxes) {
        // Spans are compacted first, and the old numbers link the compacted tracks back to the
        // resizable entries.
        const std::vector<int> numbers = DropEmptyTracks(arrangement.items, axis, layout.resizable[axis]);
        arrangement.stretches[axis] = ChooseStretches(arrangement.items, axis, numbers, layout);
    }
    return arrangement;
}
