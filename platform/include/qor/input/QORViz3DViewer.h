#pragma once

#include "qor/input/QORVizViewer.h"
#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/maths/QORMathDirectionf.h"

class QORVRImmersionManager;
namespace qor {
class ReferenceAxis;
}

/// A scene-graph viewer whose main viewpoint is, at first, its 3D one.
class QOR_PLATFORM_API QORViz3DViewer : public QORVizViewer {
    QOR_DECLARE_CLASS(QORViz3DViewer)

public:
    enum NavigationStyle { Examine = 0, Walk = 1, Fly = 2 };

    /// What `StartViewpointManipulation` takes. The values 6 to 8 are those of the editor modes 3, 13 and 14.
    enum ViewpointManipulation { Rotate = 0, Roll = 1, LookAt = 2, Translate = 3, Zoom = 4, TurnHead = 5 };

    QORViz3DViewer(const QORString& name, int width, int height, unsigned long style);
    ~QORViz3DViewer() override;

    /// Carries nothing: a one-shot viewpoint manipulation is over.
    static const char* NAVIGATION_VIEWPOINT_ACTION_ENDED();

    /// Fits `sphere` into the main 3D viewpoint. Empty and infinite spheres are ignored.
    void ReframeOn(const QOR3DBoundingSphere& sphere);
    QOR3DBoundingSphere GetGlobalBoundingSphere() const;

    /// Which way is up, for walking and gravity; z and y at first. `north` is made horizontal.
    void SetGround(const QORMathVectorf& vertical, const QORMathVectorf& north);
    QORMathDirectionf GetVertical() const { return m_vertical; }
    const QORMathDirectionf& GetNorth() const { return m_north; }

    void SetFogMode(int on);
    int IsFogOn() const;
    /// Replaces the clipping planes: `count` points and normals, three floats each. Mode 0 clears them.
    void AddClippingPlane(int mode, const float* points, const float* normals, int count);
    void RemoveClippingPlane();
    /// Up to six planes: what lies wholly outside one of them is not drawn.
    void AddCullingBox(int count, const float* points, const float* normals);
    void RemoveCullingBox();

    /// Not owned; null unless an immersive display has set one.
    void SetVRImmersionManager(QORVRImmersionManager* manager) { m_immersionManager = manager; }
    QORVRImmersionManager* GetVRImmersionManager() const { return m_immersionManager; }

    /// Walking and flying switch the main 3D viewpoint to perspective. Unknown styles are ignored.
    void SetNavigationStyle(int style);
    int GetNavigationStyle() const { return m_navigationStyle; }
    /// Walk and fly faster by that many steps; slower when negative.
    void ChangeFlySpeed(int steps);

    /// The small triad in the lower right corner.
    void SetReferenceAxis(int on);
    int IsReferenceAxis() const { return m_referenceAxis != nullptr; }
    void SetAxisPickable(int on);
    int IsAxisPickable() const { return m_axisPickable; }

    /// Gives the next drag of the left button to the main viewpoint, then publishes
    /// `NAVIGATION_VIEWPOINT_ACTION_ENDED`. It replaces a manipulation that is waiting.
    void StartViewpointManipulation(int type);
    /// Calls it off, with no event.
    void StopViewpointManipulation();
    /// The editor of that manipulation; null when there is none.
    QORViewpointEditor* GetManipulatedViewpointEditor() const;

    void CancelInteraction() override;

protected:
    void PrepareFrame() override;

private:
    void EndViewpointAction();
    void UpdateReferenceAxis();
    void ShowStatus(const char* text);

    QORMathDirectionf m_vertical{0, 0, 1};
    QORMathDirectionf m_north{0, 1, 0};
    QORVRImmersionManager* m_immersionManager = nullptr;
    int m_navigationStyle = Examine;
    std::unique_ptr<qor::ReferenceAxis> m_referenceAxis;
    bool m_axisPickable = false;
    QORWeak<QORViewpointEditor> m_actionEditor;
    QORWeak<QORIndicator> m_actionIndicator;
    QORWeak<QORIndicator> m_indicatorBeforeAction;
};
