#pragma once

#include <array>
#include <vector>

#include "qor/QORExport.h"
#include "qor/scene/QORProjection.h"
#include "qor/scene/QORViewport.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORList.h"

class QORIndicator;
class QORRender;
class QORRep;
class QORSupport;
class QORViewer;
class QORVizViewer;

/// A camera with the reps that it shows. Counted, yet it may also live on the stack or as a member.
///
/// The reps lie in three bags: ordinary ones, highlights (drawn over the ordinary ones, hidden by what is in front) and
/// furtive ones (drawn last, over all but the overlay). A viewpoint never owns or destroys a rep, and reps of either
/// dimension may be added. Adding a null or present rep, and removing an absent one, does nothing. Light sources lie in
/// a fourth bag, so that a viewpoint that borrows this one's reps does not get its lights with them.
///
/// A copy takes the camera, the priority and the show-space flag; an assignment only the camera. Neither takes reps,
/// subscribers or the GL viewport.
class QOR_PLATFORM_API QORViewpoint : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORViewpoint)

public:
    enum Bag { Ordinary, Furtive, Highlights, Lights, BagCount };
    /// The layers of a picture, for `ConvertPriority`.
    enum Layer : int { BackgroundLayer = 0, Model3DLayer = 1, Model2DLayer = 2, OverlayLayer = 3, ViewerLayer = 4 };

    /// Sent at once by every setter of the camera, or once by `EndModification`.
    static const char* VIEWPOINT_MODIFIED();
    static const char* VIEWPOINT_ANIMATION_STARTED();
    static const char* VIEWPOINT_ANIMATION_STOPED();

    ~QORViewpoint() override;

    /// The caller releases the copy.
    virtual QORViewpoint* Clone() const = 0;
    virtual bool Is3D() const = 0;

    // Reps

    virtual void AddRep(QORRep* rep);
    /// Removes an ordinary, furtive or highlight rep.
    virtual void RemoveRep(QORRep* rep);
    virtual void AddFurtiveRep(QORRep* rep);
    virtual void RemoveFurtiveRep(QORRep* rep);
    virtual void AddRepForHighlight(QORRep* rep);
    virtual void RemoveRepFromHighlight(QORRep* rep);
    /// Takes every highlight out; destroys none.
    virtual void EmptyHighlightBag();

    /// Every addition and removal takes effect at once, in constant time, so the end of a batch has nothing left to do.
    /// None of them asks for a frame.
    void RemoveReps(QORRep* rep) { RemoveRep(rep); }
    void RemoveFurtiveReps(QORRep* rep) { RemoveFurtiveRep(rep); }
    void EndRemoveReps() {}
    void EndRemoveFurtiveReps() {}
    void EndAddRepsForHighlight() {}
    void EndRemoveRepsFromHighlight() {}

    /// The true parents of the added reps, never null. Such a bag may itself be added to another viewpoint.
    QORRep* GetBag() const { return m_bags[Ordinary]; }
    QORRep* GetFurtiveBag() const { return m_bags[Furtive]; }
    QORRep* GetHighlightBag() const { return m_bags[Highlights]; }
    QORRep* GetLightBag() const { return m_bags[Lights]; }
    /// Copies: the ordinary reps followed by the highlights, and the furtive reps.
    list<QORRep> GetRepList() const;
    list<QORRep> GetFurtiveRepList() const;
    /// Draws the reps of one bag, without the bag itself; the caller brackets it with `BeginDraw` and `EndDraw`.
    void DrawReps(Bag bag, QORRender& render) const;

    // Place in a picture

    /// The viewers whose support shows this viewpoint, or null.
    QORViewer* GetViewer() const;
    QORVizViewer* GetVizViewer() const;

    /// A support draws from the highest priority to the lowest, so the lowest is in front. The layers have 2000, 1000,
    /// 500, 0 and -1000; a new viewpoint lies in the model layer of its dimension.
    static int ConvertPriority(int layer);
    void SetPriority(int priority);
    int GetPriority() const { return m_priority; }
    /// Whether it is 3D and lies behind the overlays. Cutting planes, the culling box, fog and the grid are only for
    /// those.
    bool ShowsModel() const { return Is3D() && m_priority > ConvertPriority(OverlayLayer); }
    /// Whether it is 2D and lies in the overlay layer or before it. Its reps cover the furtive ones of the model.
    bool IsFlatOverlay() const { return !Is3D() && m_priority <= ConvertPriority(OverlayLayer); }

    /// The part of the support that it fills, from the bottom left. An empty one stands for the whole support.
    void SetGLViewport(int x, int y, int width, int height);
    void GetGLViewport(int& x, int& y, int& width, int& height) const;

    /// 1 shows the visible space, 0 the space of the hidden reps.
    void SetShowSpace(int showSpace);
    int IsShowSpace() const { return m_showSpace; }

    /// The indicator that serves this viewpoint alone; not owned.
    void AttachIndicator(QORIndicator* indicator) { m_indicator = indicator; }
    void ResetIndicator() { m_indicator = nullptr; }
    QORIndicator* GetIndicator() const { return m_indicator; }

    // Camera

    /// Both forms honour the GL viewport.
    virtual QORProjection GetProjection(const QORSupportMetrics& metrics) const = 0;
    QORProjection GetProjection(const QORSupport& support) const;

    /// What is seen of the pixels within the half sizes around window pixel (x, y).
    QORViewport CreateViewportFrom(float x, float y, float halfWidth, float halfHeight, float width, float height,
                                   float mmInSupportUnit, float ratioWH) const;

    /// `SetZoom` stays within the bounds. A bound of 0 is none.
    virtual void SetZoom(float zoom) = 0;
    virtual float GetZoom() const = 0;
    void SetZoomBounds(float minimum, float maximum);
    float GetMinimumZoomBound() const { return m_minimumZoom; }
    float GetMaximumZoomBound() const { return m_maximumZoom; }

    /// Setters between the two send nothing. They nest; the outermost end sends one event, unless `notify` is 0.
    void BeginModification();
    void EndModification(int notify = 1);

    /// Marks a continuous move, during which viewers draw with their dynamic quality. Starting twice sends one event.
    /// A non-zero `redraw` also sends `VIEWPOINT_MODIFIED`.
    void StartAnimation(int redraw = 0);
    void StopAnimation(int redraw = 0);
    bool IsAnimated() const { return m_animated; }

protected:
    explicit QORViewpoint(bool is3D);
    QORViewpoint(const QORViewpoint& other);
    QORViewpoint& operator=(const QORViewpoint& other);

    /// The destructors of the two kinds call it, so that the manager is told while the viewpoint is whole.
    void Retire();
    void CameraChanged();
    float BoundedZoom(float zoom) const;
    /// A projection with its viewport filled in.
    QORProjection StartProjection(const QORSupportMetrics& metrics) const;
    /// The eye depth at which `CreateViewportFrom` measures.
    virtual double GetFocalDepth() const = 0;

private:
    friend class QORSupport;

    void Add(Bag bag, QORRep* rep);
    void Remove(Bag bag, QORRep* rep);
    void NoteChangeOf(Bag bag);
    void TellSupports();
    void SetAnimated(bool animated, bool redraw);
    void ForEachSupport(void (QORSupport::*handler)(QORViewpoint&));

    std::array<QORRep*, BagCount> m_bags{};
    std::vector<QORSupport*> m_supports;
    QORIndicator* m_indicator = nullptr;
    QORPixelRect m_glViewport;
    float m_minimumZoom = 0.f;
    float m_maximumZoom = 0.f;
    int m_priority;
    int m_openModifications = 0;
    bool m_showSpace = true;
    bool m_animated = false;
};
