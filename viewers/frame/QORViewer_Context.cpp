/*
 * Runs the contextual menu of a viewer from opening to closing. A change in the menu's visibility
 * sets or clears the contextual selection, then goes to an open drill and, unless that takes it,
 * to the mouse device. Context and EndContext serve the manipulator concerned first and then the
 * other contributors found along the picked path.
 */
#include <utility>
#include <vector>

#include "qor/dialogs/QORDlgMenu.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QORDrillSelector.h"
#include "qor/viewers/QORViewer.h"
#include "qor/viewers/QORVisContextualManager.h"
#include "viewers/drill/DrillInput.h"
#include "viewers/mediators/Mediators.h"

namespace {

/// Who else has a say in the menu of `manipulator`: those above it on the picked path, nearest first, then the
/// background indicator. Referenced, since what one of them does may doom the next.
std::vector<QORRef<QORManipulator>> FurtherContributors(const QORManipulator& manipulator, const QORViewerEvent* event,
                                                        const QORVizViewer& viewer) {
    std::vector<QORRef<QORManipulator>> contributors;
    const QORPickPath* path = event ? event->GetPickPath() : nullptr;
    // If the manipulator is not recursive or nothing was picked, nobody else contributes, not even
    // the background indicator.
    if (!manipulator.IsRecursiveContextualMenu() || !path || !path->GetManipulatedRep())
        return contributors;

    bool above = false;
    path->InitToLeafRep();
    while (QORRep* rep = path->NextFatherRep()) {
        // The flag is tested before it is updated, so the manipulated rep itself is left out. If B
        // is manipulated and A is its father, B only sets the flag and A is the first that can be
        // added.
        if (above && rep->GetManipulator())
            contributors.emplace_back(rep->GetManipulator());
        above |= rep == path->GetManipulatedRep();
    }
    if (QORIndicator* indicator = viewer.GetBackgroundIndicator())
        contributors.emplace_back(indicator);
    return contributors;
}

}  // namespace

void QORViewer::EnableContext() {
    // A zero id means not subscribed, so repeated calls do not connect the handler twice.
    if (m_contextSubscription == 0 && m_contextualMenu)
        m_contextSubscription = AddAnalyseNotificationCB(GetContextualMenu(), GetVisibilityNotification(),
                                                         &QORViewer::InterpretContextEvent);
}

void QORViewer::DisableContext() {
    RemoveAnalyseNotificationCB(std::exchange(m_contextSubscription, 0));
}

void QORViewer::InterpretContextEvent(QORCommand* sender, QORNotification* notification, void* data) {
    if (m_contextSubscription == 0)
        return;
    // Whoever fills the menu may close this viewer.
    const QORRef<QORViewer> alive(this);
    auto* menu = QORKindCast<QORDlgContextualMenu>(sender);
    // A sender that is not a contextual menu counts as a hidden one.
    const bool shown = menu && menu->GetVisibility() == QORDlgShown;
    if (shown)
        SelectForContextualMenu(*menu);
    else
        QORVisContextualManager::GetContextualManager()->SetSelection(nullptr);

    // The reference keeps the selector alive while it handles the event. The menu is marked open
    // only when there is no drill, and a true result from the drill ends the handling here.
    const QORRef<QORDrillSelector> drill(m_drill->GetSelector());
    m_drill->SetMenuOpen(shown && !drill);
    if (drill && drill->OnContextualEvent(menu, notification, data))
        return;
    GetMouseDevice().InterpretContextEvent(menu, notification, data, shown);
}

void QORViewer::SelectForContextualMenu(QORDlgContextualMenu& menu) {
    QORViewerEvent* event = GetMouseDevice().GetCurrentViewerEvent();
    // Without a picked path the selection stays as it was; a path that cannot be decoded clears
    // it.
    if (QORPickPath* picked = event->GetPickPathUnder()) {
        QORPathElement path;
        QORVisContextualManager::GetContextualManager()->SetSelection(qor::Decode(*picked, path) ? &path : nullptr);
    }
    Publish(VIEWER_SELECTED());
    QORContext context(event, &menu);
    DispatchCallbacks(this, &context);
}

/// A menu that dies open never says that it has closed.
void QORViewer::AbandonContextualMenu() {
    // The selection is cleared only if the menu was still marked open, so both the destructor and
    // the loss of the window can call this.
    if (m_drill->TakeMenuOpen())
        QORVisContextualManager::GetContextualManager()->SetSelection(nullptr);
}

void QORViewer::AddFullScreenItem() {
    auto* item = m_contextualMenu->Add<QORDlgCheckItem>("FullScreen");
    // Starts checked because Context adds it only in full screen; choosing it leaves that mode.
    item->SetChecked(true);
    item->SetTitle(QORMsgCatalog("QORViewer").BuildMessage("MotifObject.FullScreen.Title", "Full Screen"));
    OnAction(item, &QORViewer::UnsetFullScreen);
}

void QORViewer::Context(QORManipulator* manipulator, QORDevice* device) {
    if (!manipulator || !device)
        return;
    if (IsFullScreen() && m_contextualMenu)
        AddFullScreenItem();
    QORViewerEvent* event = device->GetCurrentViewerEvent();
    manipulator->Context(event, nullptr);
    for (const QORRef<QORManipulator>& other : FurtherContributors(*manipulator, event, *m_viz)) {
        // The contributors are preactivated before they are asked for their part of the menu,
        // unlike the main manipulator.
        other->Preactivate(event, nullptr);
        other->Context(event, nullptr);
    }
}

void QORViewer::EndContext(QORManipulator* manipulator, QORDevice* device) {
    if (!manipulator || !device)
        return;
    QORViewerEvent* event = device->GetCurrentViewerEvent();
    manipulator->EndContext(event, nullptr);
    // The list is worked out again, not kept from Context, so it follows the path the event holds
    // now.
    for (const QORRef<QORManipulator>& other : FurtherContributors(*manipulator, event, *m_viz)) {
        other->EndContext(event, nullptr);
        other->Preactivate(event, nullptr);
        other->EndPreactivate(event, nullptr);
    }
}
