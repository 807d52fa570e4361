/*
 * Shows the basic colours as a grid of swatches and makes the one clicked the manager's new
 * colour. GetBasicColorFrame retires the former frame, constructs the next and then builds it in
 * the requested mode. The table m_colors, filled in the constructor, serves for painting, lookup
 * and short help, with the swatch number as its index throughout.
 */
#include "panels/colour/editor/QORVisBasicColorFrame.h"

#include "panels/colour/editor/QORVisColorManager.h"
#include "qor/dialogs/QORDlgLabel.h"
#include "qor/input/QORManipulator.h"
#include "qor/panels/QORVisColorPreviewFrame.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QORRepShortHelp.h"

using namespace qor;

namespace {
constexpr int kSwatchSide = 34;
}

QORVisBasicColorFrame* QORVisBasicColorFrame::GetBasicColorFrame(int mode) {
    static QORWeak<QORVisBasicColorFrame> current;
    static QORDlgDocument* document = nullptr;
    // MakeWayForNext runs before the assignment, while current still refers to the former frame.
    // The document it returns is a temporary parent, until the frame is moved into a page.
    current = new QORVisBasicColorFrame(MakeWayForNext(current.Get(), document, "BasicColorFrameApplication"));
    current->BuildBasicColorFrame(mode);
    return current.Get();
}

QORVisBasicColorFrame::QORVisBasicColorFrame(QORDialog* parent)
    : QORVisColorFrame(parent, "BasicColorFrame", kFrameStyle),
      m_grid(*this, "BasicColorViewer", kQORBasicColorCount / SwatchGrid::kColumns, kSwatchSide) {
    QORGetBasicColors(m_colors);
    m_grid.AddBorder();
}

void QORVisBasicColorFrame::BuildBasicColorFrame(int mode) {
    if (mode & WithTitle)
        AddAt<QORDlgLabel>({0, 0}, "BasicColorsLabel")->SetTitle("ORVEL Basic Colors");

    QOR2DViewer* viewer = m_grid.GetViewer();
    // The grid keeps row 1 even without a title, which would take row 0.
    viewer->SetGridConstraints({1, 0});
    SetGridRowResizable(1, false);
    SetGridColumnResizable(0, false);
    m_shortHelp = viewer->SetShortHelpState(QORRepShortHelp::On);
    AddCallback(viewer, QORRepShortHelp::SHORTHELP_PREACTIVATED(), &QORVisBasicColorFrame::ShortHelpCB);
    AddAnalyseNotificationCB(m_grid.AddSelector(*this, "BasicColorSelector"), QORManipulator::GetQORActivate(),
                             &QORVisBasicColorFrame::ActivateCB);

    for (int index = 0; index < kQORBasicColorCount; ++index)
        m_grid.SetColor(index, m_colors[index][0], m_colors[index][1], m_colors[index][2]);
    // Colours are compared as bytes, so a new colour that yields the same bytes as a basic one is
    // framed. Without a match FindBasicColor returns kNone and no swatch is.
    m_grid.Highlight(FindBasicColor(ToBytes(Manager().GetNewColor())));

    if (mode & WithPreview)
        QORVisColorPreviewFrame::GetColorPreviewFrame(0)->PlaceIn(*this, {1, 1});
}

QORRgba QORVisBasicColorFrame::GetBasicColor(int index) const {
    const auto& [red, green, blue] = m_colors[index];
    return {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
}

int QORVisBasicColorFrame::FindBasicColor(QORRgba color) const {
    for (int index = 0; index < kQORBasicColorCount; ++index)
        if (GetBasicColor(index) == color)
            return index;
    return SwatchGrid::kNone;
}

void QORVisBasicColorFrame::ActivateCB(QORCommand*, QORNotification* notification, void*) {
    const int index = m_grid.IndexOf(notification);
    // A click that hits no swatch leaves both the new colour and the framed swatch as they are.
    if (index == SwatchGrid::kNone)
        return;
    Manager().SetNewColor(ToFloats(GetBasicColor(index)));
    m_grid.Highlight(index);
}

void QORVisBasicColorFrame::ShortHelpCB() {
    const int index = m_grid.IndexOf(&m_grid.GetViewer()->GetCurrentPath());
    if (index != SwatchGrid::kNone && m_shortHelp)
        m_shortHelp->ShowShortHelp(Describe(GetBasicColor(index)));
}
