/*
 * Creates mediators through one installed factory and keeps in each mediator the viewer and
 * viewpoint of the latest viewer event.
 */
#include "qor/input/QORVizBaseManipulatorMediator.h"

#include <utility>

#include "qor/input/QORPickPath.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/input/QORVizViewer.h"

namespace {

// Constant initialization sets this before any dynamic initializer runs, so a factory installed by
// one of those is not wiped out.
constinit QORVizManipulatorMediatorAbstractFactory* installedFactory = nullptr;

}  // namespace

QORVizBaseManipulatorMediator::QORVizBaseManipulatorMediator() = default;

QORVizBaseManipulatorMediator::~QORVizBaseManipulatorMediator() = default;

QORVizViewer* QORVizBaseManipulatorMediator::GetVizViewer() const {
    return m_viewer.Get();
}

void QORVizBaseManipulatorMediator::Prepare(QORNotification* notification) {
    const QORViewerEvent* event = QORVueNotification::FindViewerEvent(notification);
    // A notification without a viewer event leaves the earlier viewer and key in place.
    if (!event)
        return;
    m_viewer = event->GetVizViewer();
    m_multiSelKey = event->GetPickPath() ? event->GetPickPath()->GetViewpoint() : nullptr;
}

QORVizManipulatorMediatorAbstractFactory::~QORVizManipulatorMediatorAbstractFactory() {
    // A factory that has been replaced must not uninstall its successor.
    if (installedFactory == this)
        installedFactory = nullptr;
}

int fSetManipulatorMediatorFactory(QORVizManipulatorMediatorAbstractFactory* factory) {
    // The new factory is installed in any case, and null uninstalls. The result is 1 if one was
    // there before, else 0.
    return std::exchange(installedFactory, factory) != nullptr;
}

QORVizBaseManipulatorMediator* QORManipulator::CreateMediator(const char* name) {
    return installedFactory ? installedFactory->CreateMediator(name) : nullptr;
}
