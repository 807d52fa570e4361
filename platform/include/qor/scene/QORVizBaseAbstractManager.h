#pragma once

#include "qor/system/QORCallbackManager.h"

class QORManipulator;
class QORModelIdentificator;
class QORRep;
class QORViewpoint;

/// What the scene graph tells the one who ties it to a model. Each call comes while the dying object is still whole.
class QOR_PLATFORM_API QORVizBaseAbstractManager : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORVizBaseAbstractManager)

public:
    /// A manager that is still registered withdraws.
    ~QORVizBaseAbstractManager() override;

    /// From `QORRep::Destroy`, for a rep that has a model object. `use2D` is 1 for a 2D rep.
    virtual HRESULT RepIsDying(QORRep* rep, QORModelIdentificator& model, int use2D) = 0;
    virtual HRESULT ViewpointIsDying(QORViewpoint* viewpoint) = 0;
    virtual void ManipulatorIsDying(QORManipulator* manipulator) = 0;

    /// Null withdraws the manager. No reference is kept.
    static void sSetVizBaseManager(QORVizBaseAbstractManager* manager);
    static QORVizBaseAbstractManager* sGetVizBaseManager();
};
