#pragma once

#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORRef.h"

class QORNotification;
class QORVizViewer;

/// Answers, for one manipulator, what commands want to know about the event that drives it. It is how the layer
/// above, which knows the model, gets a say in `QORManipulator::SendCommandSpecificObject`.
class QOR_PLATFORM_API QORVizBaseManipulatorMediator : public QORBaseUnknown {
public:
    QORVizBaseManipulatorMediator();
    ~QORVizBaseManipulatorMediator() override;

    /// The object of the class named `key`, with one reference for the caller, or null.
    virtual QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) = 0;

    /// The viewer of the event being asked about; null before the first request, and once that viewer is gone.
    QORVizViewer* GetVizViewer() const;
    /// The address of that event's viewpoint, to be compared and never followed.
    const void* GetMultiSelKey() const { return m_multiSelKey; }

    /// Takes viewer and key from `notification`. The manipulator calls it before each request.
    void Prepare(QORNotification* notification);

private:
    QORWeak<QORVizViewer> m_viewer;
    const void* m_multiSelKey = nullptr;
};

class QOR_PLATFORM_API QORVizManipulatorMediatorAbstractFactory {
public:
    /// Uninstalls the factory if it is the installed one.
    virtual ~QORVizManipulatorMediatorAbstractFactory();

    /// A new mediator of the class `name`, which the caller owns; null for an unknown name.
    virtual QORVizBaseManipulatorMediator* CreateMediator(const char* name) = 0;
};

/// Installs the factory behind `QORManipulator::CreateMediator` (not owned; null for none). Works before `main`.
/// Answers 1 when it replaced another one, else 0.
QOR_PLATFORM_API int fSetManipulatorMediatorFactory(QORVizManipulatorMediatorAbstractFactory* factory);
