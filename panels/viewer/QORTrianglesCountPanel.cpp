/*
 * Counts what a scene is made of by drawing it into a counting render, then writes the figures
 * into tabs of read-only text. ComputeTrianglesCount makes its own render, while
 * UseTrianglesCountResults also accepts one that a caller has filled. Each report gets a new tab
 * container beside the earlier ones. The strip, fan and level lists are views into the render's
 * memory, so they are used and dropped before UseTrianglesCountResults returns.
 */
#include "qor/panels/QORTrianglesCountPanel.h"

#include <algorithm>
#include <string>

#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QORTrianglesCountPanel, QORDlgDialog)

namespace {

using Data = QORSceneSizeData;

constexpr QORDlgStyle kStyle = 0x200 | QORDlgWithCancel;
constexpr QORDlgStyle kTextStyle = QORDlgEditorMultiLine | QORDlgEditorReadOnly;
constexpr int kVisibleLines = 32;

// The names of a tab page and its frame, with the style of the text inside. The totals page adds a
// style bit of its own; the others take the default.
struct Page {
    const char* name;
    const char* frame;
    QORDlgStyle textStyle = kTextStyle;
};

constexpr Page kTotalsPage{"GeneralInformationsTabPage", "GeneralInformationsFrame", 0x8000000 | kTextStyle};
constexpr Page kStripPage{"StripInformationsTabPage", "StripInformationsFrame"};
constexpr Page kFanPage{"FanInformationsTabPage", "FanInformationsFrame"};
constexpr Page kLevelPage{"LODInformationsTabPage", "LODInformationsFrame"};

/// One line of the totals, and where its values lie in the render's arrays.
struct Line {
    // The kind decides which array an index refers to. Count and Largest use value in the ints,
    // while Average uses value in the floats. Range takes value and most from the ints and average
    // from the floats. Memory needs no index, since it prints the scene size.
    enum Kind { Empty, Count, Largest, Average, Range, Memory };

    Kind kind = Empty;
    const char* key = nullptr;
    int value = 0;
    int most = 0;
    int average = 0;
};

// The table order is the order on the page, and an empty entry gives a blank line. An index must
// suit its kind: a float index under Count would silently print an unrelated int.
constexpr Line kTotals[] = {
    {Line::Count, "Total", Data::AllTriangles},
    {},
    {Line::Count, "Triangles", Data::SingleTriangles},
    {Line::Count, "Strip", Data::Strips},
    {Line::Largest, "MaxStrip", Data::LargestStrip},
    {Line::Average, "AverageStrip", Data::TrianglesPerStrip},
    {Line::Count, "Fan", Data::Fans},
    {Line::Largest, "MaxFan", Data::LargestFan},
    {Line::Average, "AverageFan", Data::TrianglesPerFan},
    {},
    {Line::Count, "BagReps", Data::Bags},
    {Line::Count, "NullMatBagReps", Data::BagsWithoutMatrix},
    {Line::Count, "IDMatBagReps", Data::BagsWithIdentity},
    {Line::Count, "MatBagReps", Data::BagsWithPlacement},
    {},
    {Line::Count, "VertexSize", Data::VertexBytes},
    {Line::Count, "NormalsSize", Data::NormalBytes},
    {Line::Count, "IndexSize", Data::IndexBytes},
    {},
    {Line::Count, "SurfacicReps", Data::SurfacicReps},
    {Line::Range, "FacesStat", Data::FewestFaces, Data::MostFaces, Data::FacesPerSurfacicRep},
    {Line::Range, "SurfacicEdgesStat", Data::FewestSurfacicEdges, Data::MostSurfacicEdges,
     Data::SurfacicEdgesPerSurfacicRep},
    {Line::Range, "WireEdgesForSurfacicRepStat", Data::FewestWireEdgesOfOther, Data::MostWireEdgesOfOther,
     Data::WireEdgesPerOther},
    {Line::Range, "PointsForSurfacicRepStat", Data::FewestPointsOfOther, Data::MostPointsOfOther, Data::PointsPerOther},
    {},
    {Line::Count, "MonoWireReps", Data::MonoWireReps},
    {Line::Range, "WireEdgesForMonoWireRepStat", Data::FewestWireEdgesOfMonoWire, Data::MostWireEdgesOfMonoWire,
     Data::WireEdgesPerMonoWire},
    {Line::Range, "PointsForMonoWireRepStat", Data::FewestPointsOfMonoWire, Data::MostPointsOfMonoWire,
     Data::PointsPerMonoWire},
    {},
    {Line::Count, "NullSurfacicReps", Data::EmptyReps},
    {},
    {Line::Memory, "MemorySize"},
};

std::string Label(const char* key) {
    return QORMsgCatalog(QORTrianglesCountPanel::ClassName()).BuildMessage(key).Str();
}

std::string Format(const Line& line, std::span<const int> ints, std::span<const float> floats, int sceneSize) {
    // Empty entries have no key, and a null pointer must not reach Label or the string.
    const std::string label = line.key ? Label(line.key) : "";
    switch (line.kind) {
        case Line::Empty: break;
        case Line::Count: return QORFormat("%s = %8d", label.c_str(), ints[line.value]);
        case Line::Largest: return QORFormat("    %s = %8d", label.c_str(), ints[line.value]);
        case Line::Average: return QORFormat("    %s = %7.2f", label.c_str(), floats[line.value]);
        // A minimum still at kNoMinimum means that nothing was counted, and is printed as 0.
        // Otherwise a minimum of 4, a maximum of 12 and an average of 6.5 print as 4, 12 and 6.50,
        // padded into columns.
        case Line::Range:
            return QORFormat("%s = %8d  %8d  %7.2f", label.c_str(),
                             ints[line.value] == Data::kNoMinimum ? 0 : ints[line.value], ints[line.most],
                             floats[line.average]);
        case Line::Memory: return QORFormat("%s = %8d octets", label.c_str(), sceneSize);
    }
    return {};
}

// Sorts a copy in ascending order, because the records belong to the render or the caller. Records
// with equal keys keep their order.
template <class Record>
std::vector<Record> SortedBy(int Record::*key, std::span<const Record> records) {
    std::vector<Record> sorted(records.begin(), records.end());
    std::ranges::stable_sort(sorted, {}, key);
    return sorted;
}

// Turns a getter that hands out a pointer and a count into a span. The span owns nothing and is
// valid only as long as the render's array. If the getter leaves null and 0 in place, the span is
// empty.
template <class Record>
std::span<const Record> ListOf(const QORTrianglesCountRender& render,
                               void (QORTrianglesCountRender::*get)(Record*&, int&) const) {
    Record* records = nullptr;
    int count = 0;
    (render.*get)(records, count);
    return {records, records + count};
}

/// Adds a page that holds nothing but a text, and answers the text's editor.
QORDlgEditor& AddPage(QORDlgTabContainer& tabs, const Page& page) {
    auto* frame = tabs.Add<QORDlgTabPage>(page.name)->Add<QORDlgFrame>(page.frame, QORDlgFrameUntitled);
    frame->AttachToFourSides();
    auto* editor = frame->Add<QORDlgEditor>("TextToDisplayEditor", page.textStyle);
    editor->AttachToFourSides();
    editor->SetVisibleTextHeight(kVisibleLines);
    return *editor;
}

int LongestLineOf(const QORDlgEditor& editor) {
    int longest = 0;
    for (const QORUnicodeString& line : editor.GetLines())
        longest = std::max(longest, line.GetLengthInChar());
    return longest;
}

}  // namespace

QORTrianglesCountPanel::QORTrianglesCountPanel(QORDialog* parent, QORViewer* viewer, const QORString& name,
                                               QORDlgStyle style)
    : QORDlgDialog(parent, name, style | kStyle), m_viewer(viewer) {
    // The style offers just a cancel button, and it serves to close the panel.
    SetCANCELTitle("Close");
}

void QORTrianglesCountPanel::ComputeTrianglesCount() {
    if (!m_viewer)
        return;
    // A local render is enough, because the figures are copied and the lists written out as text
    // before this method returns.
    QORTrianglesCountRender render(m_viewer->GetSupport());
    // The viewpoint's own bag would count, and an empty scene is to show nothing but zeros.
    if (QOR3DBagRep* scene = m_viewer->GetMain3DViewpoint().GetBag(); !scene->GetChildren()->IsEmpty())
        scene->Draw(render, 1);
    UseTrianglesCountResults(&render);
}

void QORTrianglesCountPanel::UseTrianglesCountResults(QORTrianglesCountRender* render) {
    if (!render)
        return;
    // The render writes straight into these arrays through bare pointers, so they must be large
    // enough for its whole set of ints and floats.
    render->GetSceneSizeData(m_ints.data(), m_floats.data());
    m_sceneSize = render->GetSceneSize();
    m_lists = {ListOf(*render, &QORTrianglesCountRender::GetStripTrianglesInformations),
               ListOf(*render, &QORTrianglesCountRender::GetFanTrianglesInformations),
               ListOf(*render, &QORTrianglesCountRender::GetLODsInformations)};
    FillPanel();
    // The spans would dangle once the render is gone, so none may stay behind in the panel.
    m_lists = {};
}

void QORTrianglesCountPanel::SetVisibility(unsigned long visibility) {
    using Self = QORTrianglesCountPanel;
    // The empty test keeps a repeated show from subscribing twice, which would run CloseCB twice
    // for one click.
    if (visibility == QORDlgShown && m_closeSubscriptions.empty())
        m_closeSubscriptions = {AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &Self::CloseCB),
                                AddAnalyseNotificationCB(this, GetWindCloseNotification(), &Self::CloseCB)};
    if (visibility == QORDlgHidden)
        qor::EndSubscriptions(*this, m_closeSubscriptions);
    QORDlgDialog::SetVisibility(visibility);
}

void QORTrianglesCountPanel::CloseCB(QORCommand*, QORNotification*, void*) {
    // The panel is still inside its own callback here, so its destruction is requested for later
    // instead of done on the spot.
    RequestDelayedDestruction();
}

void QORTrianglesCountPanel::FillPanel() {
    constexpr Headings kStripHeadings{"TailleStrip", "NombreStrip"};
    constexpr Headings kFanHeadings{"TailleFan", "NombreFan"};

    // The report count is also the column: the first report goes to column 0, the second to column
    // 1. The count moves on only after that column has been made resizable.
    auto& tabs = *AddAt<QORDlgTabContainer>({0, m_reportCount}, "TrianglesCountPanelTabContainer");
    SetGridRowResizable(0, true);
    SetGridColumnResizable(m_reportCount++, true);

    QORDlgEditor& totals = AddPage(tabs, kTotalsPage);
    WriteTotals(totals);
    // The width is measured from the text, so the totals must be written first. A longest line of
    // 80 characters gives a width of 40.
    totals.SetVisibleTextWidth(LongestLineOf(totals) / 2);

    // Later pages copy the width of the totals page, which therefore has to be built and sized
    // before them.
    const auto addSizesPage = [&](const Page& page) -> QORDlgEditor& {
        QORDlgEditor& editor = AddPage(tabs, page);
        editor.SetVisibleTextWidth(totals.GetVisibleTextWidth());
        return editor;
    };
    // A list without entries gets no page at all.
    if (!m_lists.strips.empty())
        WriteSizes(addSizesPage(kStripPage), kStripHeadings, m_lists.strips);
    if (!m_lists.fans.empty())
        WriteSizes(addSizesPage(kFanPage), kFanHeadings, m_lists.fans);
    // One page for each level, in ascending order whatever order the render delivered them in.
    for (const LODsInformations& level : SortedBy(&LODsInformations::level, m_lists.levels)) {
        QORDlgEditor& editor = addSizesPage(kLevelPage);
        // Level pages share one name and are told apart by title: level 2 gets the label followed
        // by 2. This takes the last child to be the page just added, so nothing may be added in
        // between.
        tabs.GetChildren().back()->SetTitle(Label("LODTitle") + std::to_string(level.level));
        WriteSizes(editor, kStripHeadings, {level.stripSizes, level.stripSizes + level.stripSizeCount});
        editor.AppendLine("");
        WriteSizes(editor, kFanHeadings, {level.fanSizes, level.fanSizes + level.fanSizeCount});
    }
}

void QORTrianglesCountPanel::WriteTotals(QORDlgEditor& editor) const {
    for (const Line& line : kTotals)
        editor.AppendLine(Format(line, m_ints, m_floats, m_sceneSize));
}

void QORTrianglesCountPanel::WriteSizes(QORDlgEditor& editor, const Headings& headings,
                                        std::span<const TrianglesInformations> sizes) {
    // The headings and the blank line are written even if there are no sizes, as can happen for
    // the strips or fans of a level.
    editor.AppendLine(QORFormat("%s\t%s", Label(headings.size).c_str(), Label(headings.count).c_str()));
    editor.AppendLine("");
    BuildTrianglesInformations(&editor, static_cast<int>(sizes.size()), sizes.data());
}

// Answers 0 only when there is no editor to write to. Null records or a count below 1 add no lines
// but still count as success.
int QORTrianglesCountPanel::BuildTrianglesInformations(QORDlgEditor* editor, int count,
                                                       const TrianglesInformations* records) {
    if (!editor)
        return 0;
    if (!records || count < 1)
        return 1;
    // Lists the smallest size first. Sorting works on a copy, so the caller's array stays as it
    // was.
    for (const TrianglesInformations& record : SortedBy(&TrianglesInformations::size, {records, records + count}))
        editor->AppendLine(QORFormat("\t%8d\t\t%8d", record.size, record.count));
    return 1;
}
