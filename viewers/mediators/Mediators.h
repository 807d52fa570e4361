#pragma once

// The scene graph knows nothing of the model. When a command asks a manipulator about the event that drives it, one of
// these answers. Keys are class names compared by address, so callers pass what `ClassName()` gives them.

#include "qor/input/QORIndication.h"
#include "qor/input/QORPicking.h"
#include "qor/input/QORVizBaseManipulatorMediator.h"
#include "qor/scene/QORGraphicElement.h"
#include "qor/scene/QORPathElement.h"
#include "qor/system/QORCallbackManager.h"

class QORMultiSelEvent;
class QORPickPath;
class QORSO;
class QORViewer;
class QORViewerEvent;
class QORViewpoint;

class QORManipulatorMediator : public QORVizBaseManipulatorMediator {
public:
    QORManipulatorMediator();
    ~QORManipulatorMediator() override;

    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;

protected:
    /// Whether this class answers `key` itself, rather than forwarding it.
    static bool IsOwnKey(const char* key);
    QORViewer* GetViewer() const;

    /// The small answers are members, overwritten by the next request; the caller gets a reference all the same.
    template <class Answer>
    static Answer* Lend(Answer& member, const Answer& value) {
        member = value;
        member.AddRef();
        return &member;
    }

    QOR2DIndication m_indication;
    QORIndicationSegment m_segment;

private:
    /// The last answer about visible elements, good while the camera stays and the same path is asked about.
    struct VisibleCache {
        QORWeak<QORViewpoint> viewpoint;
        QORPathElement requestedPath;
        QORPickingStyle style = QORPickVisible;
        QORCallback subscription = 0;
    };

    QORBaseUnknown* Indication(const char* key, QORViewerEvent& event) const;
    QORBaseUnknown* Segment(const QORViewerEvent& event);
    QORBaseUnknown* Hit(const char* key, const QORViewerEvent& event);
    QORSO* VisibleElements(QORPickingStyle style, QORNotification& request);
    bool ReuseOrRenewCache(QORViewpoint& viewpoint, const QORPathElement& path, QORPickingStyle style);
    void OnViewpointModified();
    QORBaseUnknown* ForwardRequestAlongPath(const char* key, QORViewerEvent& event);

    QORGraphicElementIntersection m_intersection;
    QORGraphicElementNormale m_normal;
    QORGraphicElementGlobalNormale m_globalNormal;
    QORRef<QORSO> m_visible;
    QORRef<QORSO> m_insideVisible;
    VisibleCache m_cache;
    bool m_forwarding = false;
};

class QOR2DManipulatorMediator : public QORManipulatorMediator {
public:
    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;
};

class QOR3DManipulatorMediator : public QORManipulatorMediator {
public:
    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;
};

/// Also answers the model paths that a trap has caught. It forwards nothing.
class QORIndicatorMediator : public QORManipulatorMediator {
public:
    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;

private:
    QORSO* Caught(const QORMultiSelEvent& trap) const;
};

class QOR2DIndicatorMediator : public QORIndicatorMediator {
public:
    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;
};

class QOR3DIndicatorMediator : public QORIndicatorMediator {
public:
    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;
};

/// Answers the model path under the pointer, cut to the semantic level.
class QORSelectorMediator : public QORManipulatorMediator {
public:
    QORBaseUnknown* GetEventData(const char* key, QORNotification* notification) override;

    void MoveLevel(int step) { m_level = step == 0 ? 0 : m_level + step; }
    void GetLevels(int* level, int* pathSize) const;
    void CutPathToLevel(QORPathElement* path);

private:
    int m_level = 0;
    int m_pathSize = 0;
};

/// Installs itself as the scene graph's source of mediators for as long as it lives.
class QORManipulatorMediatorFactory : public QORVizManipulatorMediatorAbstractFactory {
public:
    QORManipulatorMediatorFactory() { fSetManipulatorMediatorFactory(this); }
    QORVizBaseManipulatorMediator* CreateMediator(const char* name) override;
};

namespace qor {

/// Appends the model objects of the whole of `pick` to `path`.
bool Decode(const QORPickPath& pick, QORPathElement& path);

}  // namespace qor
