/*
 * Keeps a window layout as a tree and turns it into viewports. A node either holds the record of
 * one cell or is divided into rows and columns of child nodes, with its limits stored as fractions
 * of the whole window. UpdateConfig puts the bounds in order, hands each child its share and goes
 * down until a leaf sets its viewport in pixels. A divided node also draws separator lines in a 2D
 * overlay of its own; dragging one writes a new bound and runs UpdateConfig again from that node.
 */
#include "qor/viewers/QORViewConfig.h"

#include <algorithm>
#include <string>
#include <utility>

#include "qor/commands/QORCleaner.h"
#include "qor/input/QOR2DManipulator.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORViewpointEditor.h"
#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QOR3DViewer.h"

QOR_IMPLEMENT_CLASS(QORViewConfig, QORBaseUnknown)
QOR_IMPLEMENT_EVENT(QORViewConfig, VIEW_CONFIG_MODIFY)

namespace {

/// The least room between two bounds.
constexpr float kGap = 0.005f;
/// In the manipulators' names, rows count from 1 and columns from here.
constexpr int kFirstColumnIndex = 101;

std::unique_ptr<DefinedVP> NewRecord(QORViewConfig& config, bool shared) {
    auto record = std::make_unique<DefinedVP>();
    record->config = &config;
    record->shared = shared;
    return record;
}

template <class T>
void Answer(T* target, T value) {
    if (target)
        *target = value;
}

}  // namespace

// A bound is where a part ends, so halving 0.5 to 1 gives 0.75 and 1. The fractions are likewise
// end positions and not widths: 0.3 and 1 make parts of 30 and 70 percent. Bounds are appended, so
// the list must be empty beforehand.
void QORViewConfig::Span::Split(int count, const float* fractions) {
    for (int part = 0; part < count; ++part)
        bounds.push_back(from + (to - from) * (fractions ? fractions[part] : float(part + 1) / float(count)));
}

void QORViewConfig::Span::Straighten() {
    // Goes from first to last, since each bound is checked against the one before it. Within 0 to
    // 1, the bounds 0.6, 0.4, 0.9 become 0.6, 0.605, 1: the second may not lie behind the first,
    // and the last is always the end of the span.
    for (std::size_t part = 0; part < bounds.size(); ++part) {
        if (part + 1 == bounds.size())
            bounds[part] = to;
        else if (!(bounds[part] > StartOf(part)))
            bounds[part] = StartOf(part) + kGap;
        else if (bounds[part] > to)
            bounds[part] = to - kGap;
    }
}

QORViewConfig::QORViewConfig(QOR3DViewer* viewer) : m_viewer(viewer), m_definedVP(NewRecord(*this, false)) {}

QORViewConfig::~QORViewConfig() {
    // The separators are destroyed here, before the overlay that displays them leaves the viewer.
    ResetConfig();
    if (m_viewer && m_overlay) {
        m_viewer->RemoveViewpoint(m_overlay.Get());
        m_viewer->Draw();
    }
}

// Leaves the node with neither record nor children, so a caller that goes on using it has to
// supply one or the other. The cell is emptied before its record goes, because EmptyCell finds the
// viewpoint and editor there.
void QORViewConfig::ResetConfig() {
    DestroyConfigSeparator();
    for (Span& span : m_spans)
        span.bounds.clear();
    EmptyCell();
    m_definedVP.reset();
    for (const QORWeak<QORViewConfig>& child : std::exchange(m_children, {})) {
        if (child)
            child->Dismiss();
    }
}

/// The cells are emptied now, and their viewpoints kept as long as the layout: the application may give one to a new
/// cell meanwhile, and the old cell must not take it out of the viewer after that.
void QORViewConfig::Dismiss() {
    if (m_definedVP && m_definedVP->viewpoint && !m_definedVP->shared)
        QORCleaner::DeleteOnTransactionEnd(QORRef(m_definedVP->viewpoint).Detach());
    // Once this has cleared the record, the node's own destructor, which runs later, finds no
    // viewpoint to take out of the viewer.
    EmptyCell();
    for (void* child : GetConfigList())
        static_cast<QORViewConfig*>(child)->Dismiss();
    RequestDelayedDestruction();
}

void QORViewConfig::EmptyCell() {
    if (!m_definedVP)
        return;
    DefinedVP& cell = *m_definedVP;
    // The pointers leave the record before anything is destroyed, so a second call finds an empty
    // cell and releases nothing twice.
    QORViewpoint* viewpoint = std::exchange(cell.viewpoint, nullptr);
    QORViewpointEditor* editor = std::exchange(cell.editor, nullptr);
    if (QORIndicator* indicator = std::exchange(cell.indicator, nullptr))
        indicator->Destroy();
    // A shared cell shows the viewer's own viewpoint and editor, so it only forgets them.
    if (cell.shared || !viewpoint)
        return;
    viewpoint->ResetIndicator();
    viewpoint->StopAnimation();
    if (m_viewer) {
        // The viewer lets go of the editor and the viewpoint before the one is deleted and the
        // other released.
        m_viewer->SetViewpointEditor(viewpoint, nullptr);
        m_viewer->RemoveViewpoint(viewpoint);
    }
    QORCommandDeletion(editor);
    viewpoint->Release();
}

void QORViewConfig::SetRowAndCol(int rows, int cols, const float* rowFractions, const float* colFractions) {
    // A bad count leaves the present layout as it is.
    if (rows < 1 || cols < 1)
        return;
    ResetConfig();
    if (rows == 1 && cols == 1) {
        // Unlike the record from the constructor, this one is marked as shared.
        m_definedVP = NewRecord(*this, true);
        return;
    }
    m_spans[kUp].Split(rows, rowFractions);
    m_spans[kAcross].Split(cols, colFractions);
    // Children are stored row by row, counted from 1, and GetDefinedVPList follows that order. Row
    // 1 is the lowest, as the vertical span starts at the bottom of the viewport.
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= cols; ++col) {
            auto* child = new QORViewConfig(m_viewer.Get());
            m_children.emplace_back(child);
            child->SetConfigPos(row, col);
            PlaceChild(*child);
        }
    }
}

void QORViewConfig::GetRowAndCol(int* rows, int* cols, float* rowBounds, float* colBounds) const {
    const auto tell = [](const Span& span, int* count, float* bounds) {
        // An undivided node counts as one row and one column that end at its own limit. The arrays
        // need room for as many values as the counts.
        Answer(count, std::max(static_cast<int>(span.bounds.size()), 1));
        Answer(bounds, span.to);
        if (bounds)
            std::ranges::copy(span.bounds, bounds);
    };
    tell(m_spans[kUp], rows, rowBounds);
    tell(m_spans[kAcross], cols, colBounds);
}

void QORViewConfig::SetConfigPos(int row, int col, const float* rectangle) {
    m_spans[kUp].placeInParent = row;
    m_spans[kAcross].placeInParent = col;
    // The rectangle holds a start and an end for each direction. Without one, the limits stay as
    // they were.
    for (int direction = 0; rectangle && direction < kDirectionCount; ++direction) {
        m_spans[direction].from = rectangle[2 * direction];
        m_spans[direction].to = rectangle[2 * direction + 1];
    }
}

void QORViewConfig::GetConfigPos(int* row, int* col, float* rectangle) const {
    Answer(row, m_spans[kUp].placeInParent);
    Answer(col, m_spans[kAcross].placeInParent);
    for (int direction = 0; rectangle && direction < kDirectionCount; ++direction) {
        rectangle[2 * direction] = m_spans[direction].from;
        rectangle[2 * direction + 1] = m_spans[direction].to;
    }
}

QORRawCollPV QORViewConfig::GetConfigList() const {
    QORRawCollPV children;
    // Children are held weakly and those already destroyed are skipped, so an index in this list
    // is not a reliable grid position; GetConfigPos is.
    for (const QORWeak<QORViewConfig>& child : m_children)
        if (child)
            children.Append(child.Get());
    return children;
}

QORRawCollPV QORViewConfig::GetDefinedVPList() const {
    // A node with a record answers for itself; otherwise the leaves below it are gathered. The
    // nodes still own the records that are returned.
    if (m_definedVP)
        return {m_definedVP.get()};
    QORRawCollPV records;
    for (void* child : GetConfigList())
        for (void* record : static_cast<QORViewConfig*>(child)->GetDefinedVPList())
            records.Append(record);
    return records;
}

void QORViewConfig::SetDefinedVP(DefinedVP* record) {
    // Takes ownership of the record. Resetting to the same pointer would delete the record and
    // keep its address.
    if (record != m_definedVP.get())
        m_definedVP.reset(record);
}

float QORViewConfig::WindowSize(Direction direction) const {
    const QORSupport& support = m_viewer->GetSupport();
    return static_cast<float>(direction == kAcross ? support.GetWidth() : support.GetHeight());
}

void QORViewConfig::UpdateConfig() {
    if (!m_viewer)
        return;
    // The bounds must be in order before the children take their limits from them.
    for (Span& span : m_spans)
        span.Straighten();
    if (m_definedVP) {
        if (m_definedVP->viewpoint)
            PlaceViewpoint(*m_definedVP->viewpoint);
        return;
    }
    BuildConfigSeparator();
    for (void* entry : GetConfigList()) {
        auto& child = *static_cast<QORViewConfig*>(entry);
        PlaceChild(child);
        child.UpdateConfig();
    }
}

void QORViewConfig::PlaceChild(QORViewConfig& child) const {
    for (const Direction direction : {kAcross, kUp}) {
        const Span& own = m_spans[direction];
        Span& span = child.m_spans[direction];
        // A child whose position lies outside this grid keeps the limits it was given.
        if (span.placeInParent < 1 || span.placeInParent > std::ssize(own.bounds))
            continue;
        span.from = own.StartOf(span.placeInParent - 1);
        span.to = own.bounds[span.placeInParent - 1];
    }
}

void QORViewConfig::PlaceViewpoint(QORViewpoint& viewpoint) {
    for (Span& span : m_spans)
        if (!(span.to > span.from))
            span.from = span.to - kGap;
    const auto start = [&](Direction d) { return static_cast<int>(m_spans[d].from * WindowSize(d)); };
    // A viewport of no size would stand for the whole window.
    const auto size = [&](Direction d) {
        // A span of 0.005 in a window 150 pixels wide is 0.75 pixels, which truncates to 0 and is
        // raised to 1.
        return std::max(static_cast<int>((m_spans[d].to - m_spans[d].from) * WindowSize(d)), 1);
    };
    viewpoint.SetGLViewport(start(kAcross), start(kUp), size(kAcross), size(kUp));
}

// Separators

void QORViewConfig::BuildConfigSeparator() {
    DestroyConfigSeparator();
    // The overlay is made once and kept, while the lines in it are built anew at each update.
    if (!m_overlay) {
        QORSupport& support = m_viewer->GetSupport();
        m_overlay = QORMake<QOR2DViewpoint>();
        m_overlay->SetZoom(1 / support.GetMMInSupportUnit());
        m_overlay->SetRatioWH(1 / support.GetRatioWH());
        m_overlay->SetPriority(QORViewpoint::ConvertPriority(QORViewpoint::OverlayLayer));
        GraphicSizeChangeCB();
        m_viewer->AddViewpoint(m_overlay.Get(), QORSupport::InFront);
        AddCallback(&support, QORGraphicWindow::GRAPHICWINDOW_RESIZE(), &QORViewConfig::GraphicSizeChangeCB);
    }
    for (const Direction direction : {kUp, kAcross}) {
        const std::vector<float>& bounds = m_spans[direction].bounds;
        // The last bound is the outer edge and gets no line, so three columns have two separators.
        for (std::size_t part = 0; part + 1 < bounds.size(); ++part) {
            m_separators.push_back(BuildManipulatorRep(direction, bounds[part]));
            // The lines can be dragged only if this environment variable is set; otherwise they
            // are just drawn.
            if (QORGetEnv("MultiViewSeparator"))
                BuildManipulator(*m_separators.back(), {direction, part});
        }
    }
}

void QORViewConfig::DestroyConfigSeparator() {
    HideFeedback();
    // Manipulators go before the lines that they were built on.
    for (QOR2DManipulator* manipulator : std::exchange(m_separatorManipulators, {}))
        manipulator->Destroy();
    for (QORRep* rep : std::exchange(m_separators, {}))
        rep->Destroy();
}

QORRep* QORViewConfig::BuildManipulatorRep(Direction direction, float position) {
    // The separator's own coordinate is fixed and the other runs over the whole span: a column
    // bound at 0.25 in a window of 800 by 600 gives a line from (200, 0) to (200, 600) if the node
    // fills the height.
    const auto end = [&](float Span::*side) {
        const float x = direction == kAcross ? position : m_spans[kAcross].*side;
        const float y = direction == kUp ? position : m_spans[kUp].*side;
        return QORMathPoint2Df(x * WindowSize(kAcross), y * WindowSize(kUp));
    };
    auto* line = new QOR2DLineRep(end(&Span::from), end(&Span::to));
    m_overlay->AddRep(line);
    return line;
}

void QORViewConfig::BuildManipulator(QORRep& rep, Separator separator) {
    const Direction direction = separator.direction;
    // The first row separator is named manip1 and the first column separator manip101.
    const std::size_t index = separator.part + (direction == kUp ? 1 : kFirstColumnIndex);
    auto* manipulator = new QOR2DManipulator(this, "manip" + std::to_string(index), &rep, QORLineTranslation);
    m_separatorManipulators.push_back(manipulator);

    const QORMathVector2D along = direction == kUp ? QORMathVector2D(0, 1) : QORMathVector2D(1, 0);
    manipulator->SetTranslationDirection(along);
    manipulator->SetPosition(
        QORMathAxis2D(QORMathPoint2D() + along * (m_spans[direction].bounds[separator.part] * WindowSize(direction))));

    const auto follow = [=, this] { ShowFeedback(direction, GetManipPosition(*manipulator, separator)); };
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORBeginManipulate(), follow);
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORManipulate(), follow);
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQOREndManipulate(),
                             [=, this] { EndManipulateCB(*manipulator, separator); });
}

float QORViewConfig::GetManipPosition(const QOR2DManipulator& manipulator, Separator separator) const {
    const Span& span = m_spans[separator.direction];
    const QORMathPoint2D origin = manipulator.GetPosition().GetOrigin();
    const auto pixels = static_cast<float>(separator.direction == kUp ? origin.y : origin.x);
    const float wanted = pixels / WindowSize(separator.direction);
    // Keeps the bound between its neighbours. With bounds 0.25, 0.5 and 1, dragging the first one
    // to 0.7 gives 0.495. The next bound exists because the last one has no manipulator.
    return std::max(std::min(wanted, span.bounds[separator.part + 1] - kGap), span.StartOf(separator.part) + kGap);
}

void QORViewConfig::ShowFeedback(Direction direction, float position) {
    // One feedback line follows the drag, each replacing the one before; the bounds themselves
    // change only when the drag ends.
    HideFeedback();
    m_feedbackRep = BuildManipulatorRep(direction, position);
    m_viewer->Draw();
}

void QORViewConfig::HideFeedback() {
    if (QORRep* rep = std::exchange(m_feedbackRep, nullptr))
        rep->Destroy();
}

void QORViewConfig::EndManipulateCB(const QOR2DManipulator& manipulator, Separator separator) {
    // The position is read first, because UpdateConfig rebuilds the separators and destroys this
    // very manipulator; it must not be used after that.
    m_spans[separator.direction].bounds[separator.part] = GetManipPosition(manipulator, separator);
    UpdateConfig();
    m_viewer->Draw();
    // No camera has moved here, but listeners to the main viewpoint learn in this way that the
    // cells have changed.
    m_viewer->GetMainViewpoint().GetCallbackManager()->DispatchCallbacks(QORViewpoint::VIEWPOINT_MODIFIED(), nullptr,
                                                                         this);
}

void QORViewConfig::GraphicSizeChangeCB() {
    // The overlay is centred on the middle of the window, (400, 300) for 800 by 600, so a resize
    // has to move its origin for the line coordinates to match again.
    if (m_viewer)
        m_overlay->SetOrigin({WindowSize(kAcross) / 2, WindowSize(kUp) / 2});
}
