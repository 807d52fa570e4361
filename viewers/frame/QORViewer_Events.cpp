/*
 * Publishes the viewer's events, some passed on from the scene-graph viewer and some raised here.
 * FollowVizViewer, called by the constructor, republishes three events under this class's names; a
 * change of main viewpoint also moves the subscription that redraws the viewer. Feedback is
 * relayed only while it has been requested through SetFeedbackMode.
 */
#include <utility>

#include "qor/commands/QORNotifier.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/viewers/QORViewer.h"
#include "qor/viewers/QORVisViewerFeedbackEvent.h"

QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_UPDATE)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_SELECTED)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_DESTROYED)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_OVERVIEW_DESTROYED)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_MAINVIEWPOINT_CHANGED)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_BACKGROUND_CHANGED)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_BEGIN_VIEWPOINT_ANIMATION)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_END_VIEWPOINT_ANIMATION)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_END_VIEWPOINT_MANIPULATION)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_LIGHT_MODIFIED)
QOR_IMPLEMENT_EVENT(QORViewer, VIEWER_FEEDBACK_UPDATE)

void QORViewer::Publish(const char* event, QORNotification* notification) {
    GetCallbackManager()->DispatchCallbacks(event, notification);
}

void QORViewer::FollowVizViewer() {
    const auto relay = [this](const char* heard, const char* published) {
        // The callback keeps the pointer to the event name, not a copy of its text, so the name
        // must outlive the subscription.
        AddCallback(m_viz.Get(), heard, [this, published] { Publish(published); });
    };
    relay(QORVizViewer::VIEWER_BEGIN_VIEWPOINT_ANIMATION(), VIEWER_BEGIN_VIEWPOINT_ANIMATION());
    relay(QORVizViewer::VIEWER_END_VIEWPOINT_ANIMATION(), VIEWER_END_VIEWPOINT_ANIMATION());
    relay(QORVizViewer::VIEWER_END_VIEWPOINT_MANIPULATION(), VIEWER_END_VIEWPOINT_MANIPULATION());
    AddCallback(m_viz.Get(), QORVizViewer::VIEWER_MAINVIEWPOINT_CHANGED(), &QORViewer::OnMainViewpointChanged);
}

void QORViewer::OnMainViewpointChanged() {
    // The main viewpoint has already been replaced, so the old sender is no longer at hand and
    // null stands in for it. Without this step, changes to the former viewpoint would go on
    // redrawing the viewer.
    RemoveCallback(nullptr, m_viewpointSubscription);
    m_viewpointSubscription =
        AddCallback(&GetMainViewpoint(), QORViewpoint::VIEWPOINT_MODIFIED(), &QORViewer::ViewpointModified);
    Publish(VIEWER_MAINVIEWPOINT_CHANGED());
}

void QORViewer::ViewpointModified() {
    Draw();
}

void QORViewer::PublishUpdate(unsigned header) {
    const QORNotifier::Suspension outsideTransactions;
    // The event lives on the stack, so listeners must not keep its address after the call.
    QORViewerEvent event;
    event.SetHeader(header);
    event.SetViewer(this);
    event.SetVizViewer(m_viz.Get());
    Publish(VIEWER_UPDATE(), &event);
}

void QORViewer::RemoveUpdateCB() {
    RemoveCallback(&GetSupport(), m_updateSubscription);
}

void QORViewer::SetFeedbackMode(unsigned char on) {
    if (on && !m_feedbackSubscription) {
        m_feedbackSubscription =
            AddCallback(m_viz.Get(), QORVizViewer::VIEWER_UPDATE_MANIPULATOR(), &QORViewer::OnFeedback);
        // Starting from zero cancels surplus calls to switch off: one such call leaves -1, and the
        // next request resets that and counts 1. Two requests need two releases, 1, 2, 1, 0,
        // before the callback is removed.
        m_feedbackRequests = 0;
    }
    m_feedbackRequests += on ? 1 : -1;
    if (m_feedbackRequests == 0)
        RemoveCallback(m_viz.Get(), std::exchange(m_feedbackSubscription, 0));
}

void QORViewer::OnFeedback(QORNotification* notification) {
    auto* update = QORKindCast<QORManipulatorUpdate>(notification);
    // Feedback is held back only while a drill is both open and allowed; notifications of another
    // kind are ignored.
    if (!update || (IsDrillOpen() && IsDrillAllowed()))
        return;
    QORVisViewerFeedbackEvent event(this, update,
                                    static_cast<QORVisViewerFeedbackEvent::EventContext>(update->GetType()));
    Publish(VIEWER_FEEDBACK_UPDATE(), &event);
}
