/*
 * Turns the manager's cell tables into text, once as lines on std::cerr and once as annotation
 * reps in a 2D viewpoint. Both outputs take their rows from the same dump of a cell, and the drawn
 * form cuts those rows at their vertical bars to place the columns. For the drawing, the view
 * supplies a position, BuildRep makes a bag with the main table, and RebuildTableRep adds further
 * tables to that bag.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include "manager/diagnostics/DiagnosticView.h"
#include "manager/highlight/Highlighting.h"
#include "manager/queue/CommitQueue.h"
#include "qor/input/QORManipulator.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORPathElement.h"
#include "qor/system/QORString.h"

namespace {

using Cell = QORCellTableVisManager;

constexpr unsigned kBlack = 0x000000FF;
constexpr unsigned kGreen = 0x003200FF;
constexpr unsigned kBlue = 0x000032FF;
constexpr unsigned kPurple = 0x320032FF;

constexpr float kTableGap = 20.f;
// Horizontal step between the narrow tables: the XSO tables start at x - 150 and x - 300, and the
// dispatchers at x + 150 when the viewpoints are drawn too.
constexpr float kTableWidth = 150.f;
constexpr float kMainTableWidth = 600.f;

template <class... Arguments>
std::string Format(const char* format, Arguments... arguments) {
    // The first call only measures. For "[%d]" and 12 it returns 4, so the string gets 4
    // characters, and the second call is told 5 because snprintf also writes a terminator, which
    // lands on the string's own one.
    std::string text(std::snprintf(nullptr, 0, format, arguments...), '\0');
    std::snprintf(text.data(), text.size() + 1, format, arguments...);
    return text;
}

std::string ClassNames(const QORPathElement* path) {
    std::string names;
    // A null path gives an empty string. Each name is followed by "--", the last one too, as in
    // "A--B--".
    for (int level = 0; path && level < path->GetSize(); ++level)
        names.append((*path)[level]->IsA()).append("--");
    return names;
}

/// A title with lines below it, as one more child of a bag.
class TextTable {
public:
    TextTable(QORRep& bag, float x, float y, unsigned rgba, const std::string& title) : m_x(x), m_y(y) {
        bag.AddChild(m_rep);
        m_look.SetColor(QORGraphicAttributeSet::kTrueColor);
        m_look.SetColorRGBA(rgba);
        Write(title, 0.f, kTitleHeight);
        m_y -= 2 * kLineHeight;
    }

    void AddLine(const std::string& text, float indent = 0.f) {
        Write(text, indent, kLineHeight);
        m_y -= kLineHeight;
    }

    /// The font is proportional, so each piece between two bars is placed by its length.
    void AddColumns(std::string line) {
        // For "ab|cd", "ab" goes at indent 0 and "cd" at 2 * 2 + 3 = 7. Only the piece after the
        // last bar goes through AddLine, so the pieces share one y and the table moves down once
        // per row.
        float indent = 0.f;
        for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|')) {
            Write(line.substr(0, bar), indent, kLineHeight);
            indent += kCharacterWidth * static_cast<float>(bar) + kColumnGap;
            line.erase(0, bar + 1);
        }
        AddLine(line, indent);
    }

    // Where the next line would go, not where the last one is.
    float Bottom() const { return m_y; }

private:
    static constexpr float kTitleHeight = 6.f;
    static constexpr float kLineHeight = 5.f;
    static constexpr float kCharacterWidth = 2.f;
    static constexpr float kColumnGap = 3.f;

    void Write(const std::string& text, float indent, float height) {
        m_rep->AddGP(new QOR2DAnnotationTextGP({m_x + indent, m_y}, text.c_str(), QORAnchorMiddleLeft, height), m_look);
    }

    // A plain pointer that this class never deletes, so a table may be a temporary or be passed by
    // value. A copy writes into the same rep but keeps its own m_y.
    QOR2DCustomRep* m_rep = new QOR2DCustomRep;
    QORGraphicAttributeSet m_look;
    float m_x;
    float m_y;
};

/// `firstLine` prints a key's place, the key and its first cell.
template <class Key>
void AddCellLists(TextTable table, const QORSortedPtrMap<Key, Cell>& map, const char* firstLine) {
    constexpr float kIndent = 60.f;
    int place = 0;
    for (Key* key : map.Keys()) {
        const list<Cell>& cells = *map.Find(key);
        table.AddLine(Format(firstLine, place++, key, cells[0]));
        for (int index = 1; index < cells.Size(); ++index)
            table.AddLine(Format("Cellule( %-8p)", cells[index]), kIndent);
    }
}

void DrawSetTable(QORRep& bag, float x, float y, const QORSortedPtrMap<QORXSO, Cell>& map) {
    AddCellLists(TextTable(bag, x, y, kPurple, Format("XSO TABLE, taille = %d", map.Size())), map,
                 "[%d] = XSO( %-8p) ---> Cellule( %-8p)");
}

void DrawManipulatorTable(QORRep& bag, float x, float y, const qor::PathManipulators::Map& map) {
    constexpr float kIndent = 50.f;
    TextTable table(bag, x, y, kBlack, Format("ManipulatorOnPath TABLE, taille = %d", map.Size()));
    int place = 0;
    for (QORViewer* viewer : map.Keys()) {
        // The heading is printed with the first rep of a viewer and then cleared, so the other
        // reps are indented instead. A viewer without reps takes a place but gets no line: if
        // viewer 0 has none, the output starts at [1].
        std::string heading = Format("[%d] = Viewer( %-8p) ---> ", place++, viewer);
        for (QORPathElementRep* rep : *map.Find(viewer)) {
            const QORManipulator* manipulator = rep->GetManipulator();
            const char* kind = manipulator ? manipulator->IsA() : "NULL";
            table.AddLine(heading + Format("PathElementRep ( %-8p) : %s ( %-8p) sur ", rep, kind, manipulator) +
                              ClassNames(&rep->GetPathElement()),
                          heading.empty() ? kIndent : 0.f);
            heading.clear();
        }
    }
}

std::vector<std::string> DumpCells(const list<Cell>& cells) {
    std::vector<std::string> lines;
    for (const Cell* cell : cells)
        for (std::string& line : cell->Dump(cell == cells[0]))
            lines.push_back(std::move(line));
    return lines;
}

}  // namespace

std::vector<std::string> QORCellTableVisManager::Dump(int withHeader) const {
    std::vector<std::string> lines;
    if (withHeader) {
        // This legend holds no vertical bar, so AddColumns draws it as one piece.
        lines.emplace_back(
            "cb : call back ; VC : View Connected ; Sh : Show mode ; FM : Furtive mode ; iFD : inhibit Furtive Draw ; "
            "Mat : Local matrix ; Att : Local graphic attributs ; VM : Visu Mode");
        lines.emplace_back(
            "Cell     | RootModel | TreeRoot | Vpt      | 3D| Rep      | Selector | Filter   |   HSO    |   PSO    |"
            "    cb  | dispatcher | VC| Sh|HSO|PSO| FM|iFD|Mat|Att| VM| TreeRoot (path element)");
    }
    // The row has to keep as many bars as the column titles above, 21 in all: 12 from this format
    // and 9 from the flags below. AddColumns cuts at them, and a missing one would shift the
    // values under the wrong titles.
    std::string line = Format("%-8p | %-8p  | %-8p | %-8p | %1d | %-8p | %-8p | %-8p | %-8p | %-8p | %6d | %-8p   | ",
                              this, m_root, m_treeRoot, m_viewpoint, Is3D(), GetBagRep(), GetSelector(), m_layerFilter,
                              m_highlightSet, m_preselectionSet, m_callback, m_dispatcher);
    // The order has to follow the titles from VC to VM.
    for (Flag flag : {Connected, Shown, HighlightConnected, PreselectionConnected, Furtive, FurtiveDrawInhibited,
                      LocalMatrix, LocalGraphicAttributes, VisuMode})
        line += Format("%1d | ", Has(flag));
    lines.push_back(line + ClassNames(m_treeRoot));
    return lines;
}

void QORVisManagerTable::Trace() const {
    const std::string rule(127, '*');
    std::cerr << '\n' << rule << '\n';
    std::cerr << "          TABLE PRINCIPALE DU VISU MANAGER, taille = "
              << "_TableSize = " << m_byRoot.size() << '\n';
    for (const std::string& line : DumpCells(GetCells()))
        std::cerr << line << '\n';

    std::cerr << "\n          VIEWPOINT TABLE, taille = " << m_byViewpoint.Size() << '\n';
    for (QORViewpoint* viewpoint : GetViewpoints()) {
        std::cerr << "--- (" << m_byViewpoint.FindIndex(viewpoint) << ") : " << viewpoint << " = {";
        for (const Cell* cell : *SearchAll(viewpoint))
            std::cerr << ' ' << cell;
        std::cerr << " }\n";
    }

    std::cerr << "\n          DISPATCHERS TABLE, taille = " << m_byCallback.size() << '\n';
    for (int place = 0; const auto& [callback, cell] : m_byCallback)
        std::cerr << "~~~ (" << place++ << ") : " << callback << " = " << cell << '\n';
    std::cerr << rule << '\n';
}

QOR2DBagRep* QORVisManagerTable::BuildRep(float x, float y, int withDispatchers, int withViewpoints) const {
    const list<Cell> cells = GetCells();
    // Tested before the bag is made, so the caller gets null here and not an empty bag.
    if (cells.IsEmpty())
        return nullptr;
    auto* bag = new QOR2DBagRep;
    TextTable main(*bag, x, y, kBlack, Format("TABLE PRINCIPALE DU VISU MANAGER, taille = %d", cells.Size()));
    for (const std::string& line : DumpCells(cells))
        main.AddColumns(line);

    y = main.Bottom() - kTableGap;
    if (withViewpoints) {
        AddCellLists(TextTable(*bag, x, y, kGreen, Format("VIEWPOINT TABLE, taille = %d", m_byViewpoint.Size())),
                     m_byViewpoint, "[%d] = Viewpoint( %-8p) ---> Cellule( %-8p)");
        // Makes room for the dispatchers on the right; without the viewpoint table they take its
        // place at x.
        x += kTableWidth;
    }
    if (withDispatchers) {
        const int count = static_cast<int>(m_byCallback.size());
        TextTable table(*bag, x, y, kBlue, Format("DISPATCHERS TABLE, taille = %d", count));
        for (int place = 0; const auto& [callback, cell] : m_byCallback)
            table.AddLine(Format("[%d] = Callback(%d) ---> Cellule( %-8p)", place++, callback, cell));
    }
    return bag;
}

void l_QORVisManager::BuildTableRep(QOR2DViewpoint* viewpoint, float x, float y) {
    m_tableView->MoveTo(viewpoint, x, y);
    RebuildTableRep();
}

void l_QORVisManager::RebuildTableRep() {
    if (!m_tableView->IsOn())
        return;
    m_tableView->Rebuild([this](float x, float y) {
        QORRep* bag = m_table->BuildRep(x, y, 1, 1);
        // Without cells there is no bag, and then the other tables are not drawn either. They
        // stand level with the top of the main table: the manipulators at x + 600, the attachments
        // to its left.
        if (bag) {
            DrawManipulatorTable(*bag, x + kMainTableWidth, y, m_commit->Manipulators().GetMap());
            DrawSetTable(*bag, x - kTableWidth, y, m_highlighting->Attachments(QORHighlightContext));
            DrawSetTable(*bag, x - 2 * kTableWidth, y, m_highlighting->Attachments(QORPreselectionContext));
        }
        return bag;
    });
}
