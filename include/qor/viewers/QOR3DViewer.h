#pragma once

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/viewers/QORViewer.h"

class QORViewerTracking;
class QORVisInfiniteEnvironment;
class QORViz3DViewer;
class QORVRImmersionManager;

/// A 3D view, with fog, clipping planes and a ground direction.
class QOR_VIS_API QOR3DViewer : public QORViewer {
    QOR_DECLARE_CLASS(QOR3DViewer)

public:
    QOR3DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle = QORDlgFramePlain, int width = 800,
                int height = 500, unsigned long viewerStyle = 0);
    ~QOR3DViewer() override;

    static const char* NAVIGATION_GROUND_CHANGE();
    /// These two carry the QORVRNotification of a tracked head.
    static const char* VIEWPORT_EVENT();
    static const char* POSITION_EVENT();
    static const char* ROTATE_EVENT();

    /// The editor of the main viewpoint sees each key first.
    void InterpretKeybdEvent(const char* name, void* publisher, QORNotification* event, void* data, int id) override;

    // See QORViz3DViewer.
    void AddCullingBox(int mode, const float* points, const float* normals) override;
    void RemoveCullingBox() override;
    virtual void ReframeOn(const QOR3DBoundingSphere& sphere);
    QOR3DBoundingSphere GetGlobalBoundingSphere() const;
    void SetGround(const QORMathVectorf& vertical, const QORMathVectorf& north);
    QORMathDirectionf GetVertical() const;
    const QORMathDirectionf& GetNorth() const;
    void SetFogMode(int on);
    int IsFogOn() const;
    void AddClippingPlane(int mode, const float* points, const float* normals, int count);
    void RemoveClippingPlane();
    QORVRImmersionManager* GetVRImmersionManager() const;

    /// The environment lights the scene in place of the light sources; null brings the default lights back.
    void SetInfiniteEnvironment(QORVisInfiniteEnvironment* environment);

    // See QORViewerTracking.
    void ViewpointTracking(int on, QORUnicodeString* deviceName = nullptr, QORUnicodeString* eventName = nullptr);
    /// Null while tracking is off.
    QORViewerTracking* IsViewpointTracking() const;
    void ResetFoot(QOR4x4Matrix* head);
    QOR4x4Matrix GetHeadToFootMatrix() const;

    QORViz3DViewer& GetViz3DViewer() const;

protected:
    /// Takes over `vizViewer`; with null, makes its own.
    QOR3DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle, int width, int height,
                unsigned long viewerStyle, QORViz3DViewer* vizViewer);
    static QORViz3DViewer* CreateLetterObject(const QORString& name, int width, int height, unsigned long style);

private:
    QORRef<QORViewerTracking> m_tracking;
};
