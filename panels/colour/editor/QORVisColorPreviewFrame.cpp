/*
 * Draws the manager's current colour in the lower half of a small square and its new colour in the
 * upper half, and lets a click on either half settle which of the two wins. No colour is stored
 * here: a click only changes the manager, whose colour events bring control back to
 * UpdatePreviewViewer, which builds the picture again. The mode bits given at build time decide
 * whether there are labels, a button for favourites and a reaction to clicks.
 */
#include "qor/panels/QORVisColorPreviewFrame.h"

#include "panels/colour/common/Styles.h"
#include "panels/colour/editor/QORVisColorManager.h"
#include "panels/colour/editor/QORVisFavoriteColorNameEditor.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QORIndicator.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QORRepShortHelp.h"

using namespace qor;

namespace {

constexpr int kSide = 64;
constexpr float kMiddle = kSide / 2.f;

// Has to agree with UpdatePreviewViewer, which puts the current colour from 0 to 32 and the new
// one from 32 to 64. A point at y 40 is on the new colour; one at exactly 32 counts as the current
// one.
bool IsOnNewColor(QORMathPoint2Df point) {
    return point.y > kMiddle;
}

}  // namespace

QORWeak<QORVisColorPreviewFrame> QORVisColorPreviewFrame::ColorPreviewFrame;
QORDlgDocument* QORVisColorPreviewFrame::ApplicationFrame = nullptr;

QORVisColorPreviewFrame* QORVisColorPreviewFrame::GetColorPreviewFrame(int mode) {
    // Must come before the constructor, which overwrites ColorPreviewFrame: here it still refers
    // to the frame of the last call.
    QORDialog* document = MakeWayForNext(ColorPreviewFrame.Get(), ApplicationFrame, "ColorPreviewFrameApplication");
    auto* frame = new QORVisColorPreviewFrame(document, "ColorPreviewFrame", kFrameStyle);
    frame->BuildColorPreviewFrame(mode);
    return frame;
}

QORVisColorPreviewFrame::QORVisColorPreviewFrame(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORVisColorFrame(parent, name, style) {
    ColorPreviewFrame = this;
}

QORVisColorPreviewFrame::~QORVisColorPreviewFrame() = default;

void QORVisColorPreviewFrame::BuildColorPreviewFrame(int mode) {
    m_viewer = AddViewer({0, 0, 1, 2, QORDlgCellNatural}, "ColorPreviewViewer", 0, kSide, 0, kSide);
    m_shortHelp = m_viewer->SetShortHelpState(QORRepShortHelp::On);
    if (mode & WithLabels) {
        AddAt<QORDlgLabel>({0, 1, 1, 1, QORDlgCellCentred}, "NewColorLabel", kFrameLabelStyle)->SetTitle("New");
        AddAt<QORDlgLabel>({1, 1, 1, 1, QORDlgCellCentred}, "OldColorLabel", kFrameLabelStyle)->SetTitle("Current");
    }
    if (mode & WithAddButton) {
        auto* button = AddAt<QORDlgPushButton>({0, 2, 1, 1, QORDlgCellCentred}, "AddToFavorites");
        button->SetTitle("");
        button->SetIconName("AddToFavorites");
        OnAction(button, &QORVisColorPreviewFrame::AddToFavoritesCB);
    }
    SetGridColumnResizable(0, false);
    SetGridRowResizable(0, false);
    SetGridRowResizable(1, false);

    if (QORIndicator* indicator = m_viewer->GetDefaultBackgroundIndicator()) {
        AddAnalyseNotificationCB(indicator, QORIndicator::GetQORMove(), &QORVisColorPreviewFrame::ShortHelpCB);
        // Without this bit the square still follows the manager and shows its help, but a click
        // does nothing. The favourites frame embeds it that way, with mode 0.
        if (mode & ClickCopies) {
            indicator->SetMultiSelBehavior(0);
            AddAnalyseNotificationCB(indicator, QORIndicator::GetQORActivate(),
                                     &QORVisColorPreviewFrame::ModifyPreviewCB);
        }
    }

    // The events tell only of later changes, so the first picture is made by hand.
    UpdatePreviewViewer();
    Follow({QORColorManager::CURRENT_COLOR_CHANGED(), QORColorManager::NEW_COLOR_CHANGED()},
           &QORVisColorPreviewFrame::UpdatePreviewViewer);
}

void QORVisColorPreviewFrame::UpdatePreviewViewer() {
    if (!m_viewer)
        return;
    Gradient halves;
    // Both halves put points at y 32, each in its own colour. The colours therefore meet in a
    // sharp edge; with shared points they would run into each other.
    const auto addHalf = [&](float bottom, const Color& color) {
        for (float y : {bottom, bottom + kMiddle}) {
            halves.Add(0, y, color);
            halves.Add(kSide, y, color);
        }
    };
    addHalf(0, Manager().GetCurrentColor());
    addHalf(kMiddle, Manager().GetNewColor());

    m_swatches.reset(new QOR2DCustomRep);
    halves.AddTo(*m_swatches);
    m_viewer->AddRep(m_swatches.get());
    // Made anew so that it is drawn last.
    m_border = AddSunkenBorder(*m_viewer.Get(), 0, kSide, 0, kSide);
}

void QORVisColorPreviewFrame::ModifyPreviewCB(QORCommand* sender, QORNotification* notification, void*) {
    const auto point = IndicatedPoint(sender, notification);
    if (!point)
        return;
    // Either branch leaves both colours equal: a click on the new half makes it the current colour
    // too, one on the current half resets the new colour to it. The redraw is left to the events.
    if (IsOnNewColor(*point))
        Manager().KeepNewColor();
    else
        Manager().DropNewColor();
}

void QORVisColorPreviewFrame::ShortHelpCB(QORCommand* sender, QORNotification* notification, void*) {
    const auto point = IndicatedPoint(sender, notification);
    if (!point || !m_shortHelp)
        return;
    const QORMsgCatalog catalog("QORVisColorPreviewFrame");
    const bool onNew = IsOnNewColor(*point);
    const QORUnicodeString title = onNew ? catalog.BuildMessage("NewColor.ShortHelp", "New color")
                                         : catalog.BuildMessage("CurrentColor.ShortHelp", "Current color");
    // Read from the manager at each move, so the text fits the colour of that moment, as whole
    // bytes.
    const Color color = onNew ? Manager().GetNewColor() : Manager().GetCurrentColor();
    m_shortHelp->Preactivate(m_viewer.Get(), notification);
    m_shortHelp->ShowShortHelp(title + "\n" + Describe(ToBytes(color)));
}

void QORVisColorPreviewFrame::AddToFavoritesCB(QORCommand*, QORNotification*, void*) {
    // Null because there is no record to edit yet, and mode 0 because there is nothing to delete.
    Add<QORVisFavoriteColorNameEditor>("ColorNameEditor", nullptr, 0);
}
