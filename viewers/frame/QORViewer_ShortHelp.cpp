/*
 * Shows short help for what the pointer is over, driven by the manipulator updates that m_viz
 * publishes. The help rep is made at the first state change, whichever state that is, and the
 * subscription lasts from On to Off.
 */
#include <utility>

#include "qor/input/QORDevice.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/viewers/QORRepShortHelp.h"
#include "qor/viewers/QORViewer.h"

QORRepShortHelp* QORViewer::SetShortHelpState(unsigned long state) {
    if (!m_shortHelp)
        m_shortHelp = new QORRepShortHelp;
    m_shortHelp->SetState(state);
    // Asking for On twice must not subscribe twice. A state other than On and Off leaves the
    // subscription as it is.
    if (state == QORRepShortHelp::On && !m_shortHelpSubscription) {
        m_shortHelpSubscription =
            AddCallback(m_viz.Get(), QORVizViewer::VIEWER_UPDATE_MANIPULATOR(), &QORViewer::OnManipulatorUpdate);
    } else if (state == QORRepShortHelp::Off) {
        GetCallbackManager()->RemoveCallbacksOnEvent(QORRepShortHelp::SHORTHELP_PREACTIVATED());
        RemoveCallback(m_viz.Get(), std::exchange(m_shortHelpSubscription, 0));
    }
    return m_shortHelp.Get();
}

void QORViewer::OnManipulatorUpdate(QORNotification* notification) {
    const auto* update = QORKindCast<QORManipulatorUpdate>(notification);
    if (!m_shortHelp || !update || !update->GetManipulator() || !update->GetDevice() ||
        QORKindCast<QORIndicator>(update->GetManipulator()))
        return;
    const QORManipulatorUpdate::Type type = update->GetType();
    // MoveOver and Move hide the help and then ask for it anew below, while a type such as
    // EndPreactivate only hides it.
    if (type != QORManipulatorUpdate::Preactivate)
        m_shortHelp->HideShortHelp();
    if (type == QORManipulatorUpdate::Preactivate || type == QORManipulatorUpdate::MoveOver ||
        type == QORManipulatorUpdate::Move)
        m_shortHelp->Preactivate(this, update->GetDevice()->GetCurrentViewerEvent());
}
