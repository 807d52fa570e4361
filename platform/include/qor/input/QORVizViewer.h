#pragma once

#include "qor/commands/QORCommand.h"
#include "qor/input/QORGraphicWindow.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORViewerRouter.h"
#include "qor/input/QORVizHandlers.h"
#include "qor/maths/QORMathPoint2Df.h"
#include "qor/system/QORList.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QOR2DBagRep;
class QOR2DRep;
class QOR2DViewpoint;
class QOR2DViewpointEditor;
class QOR3DLightSourceRep;
class QOR3DRep;
class QOR3DViewpoint;
class QORBasic3DViewpointEditor;
class QORColorMap;
class QORGraphicMaterial;
class QORIndicator;
class QORKeyboardDevice;
class QORMouseDevice;
class QORSpaceDevice;
class QORViewer;
class QORViewpoint;
class QORViewpointEditor;
class QORVizDisplayContext;
namespace qor {
class ManipulatorsOnPaths;
class ViewpointAnimation;
class ViewpointHistory;
}  // namespace qor

/// A viewpoint that a viewer shows, and the editor through which the user moves it (may be null).
struct QORViewpointEdition {
    QORViewpoint* viewpoint;
    QORViewpointEditor* editor;
};

/// The scene-graph viewer: viewpoints in a graphic window, the devices that act on them, and the look of the whole.
///
/// Window, devices and main viewpoints exist from construction, so a viewer that is never shown still draws and picks.
/// On its own it hands its window's events to the devices itself; once it has a `QORViewer`, that one does.
/// It owns no rep that is added to it, the lights apart. Nothing here draws at once: frames are asked for.
class QOR_PLATFORM_API QORVizViewer : public QORCommand, public QORViewerRouter {
    QOR_DECLARE_CLASS(QORVizViewer)

public:
    /// The bit of the viewer style that leaves the viewpoints without editors; the others are the `QORViewer`'s.
    static constexpr unsigned long kNoViewpointEditing = 4;

    QORVizViewer(const QORString& name, int width, int height, unsigned long style);
    ~QORVizViewer() override;

    /// These carry no notification.
    static const char* VIEWER_BEGIN_VIEWPOINT_ANIMATION();
    static const char* VIEWER_END_VIEWPOINT_ANIMATION();
    static const char* VIEWER_END_VIEWPOINT_MANIPULATION();
    static const char* VIEWER_MAINVIEWPOINT_CHANGED();
    /// Carries a `QORManipulatorUpdate`.
    static const char* VIEWER_UPDATE_MANIPULATOR();

    /// The viewer that last had input, and the one last clicked in. A viewer that dies stops being either.
    static QORVizViewer* GetCurrentViewer();
    static void SetCurrentViewer(QORVizViewer* viewer);
    static QORVizViewer* GetSelectedViewer();
    static void SetSelectedViewer(QORVizViewer* viewer);
    /// Has every viewer's router unreference `manipulator`.
    static void UnreferenceEverywhere(QORManipulator* manipulator);

    // Its place in the application.

    /// `router` is `viewer` itself. Neither is referenced: a viewer that lets go of this one sets both to
    /// null, which also drops the three handlers.
    void SetQORViewer(QORViewer* viewer, QORViewerRouter* router);
    QORViewer* GetQORViewer() const { return m_owner; }
    /// The `QORViewer`, or this viewer when there is none.
    QORViewerRouter& GetRouter() { return m_router ? *m_router : *this; }

    /// Shows the graphic window in `native`, which may be null.
    void Create(QORNativeWindow* native);
    QORGraphicWindow& GetSupport() const { return *m_window; }
    unsigned long GetViewerStyle() const { return m_style; }

    /// Handlers are not owned and may be null.
    void SetCursorHandler(QORVizCursor* handler) { m_cursorHandler = handler; }
    void SetStatusBarHandler(QORVizStatusBarHandler* handler) { m_statusBarHandler = handler; }
    QORVizStatusBarHandler* GetStatusBarHandler() const { return m_statusBarHandler; }
    void SetContextualMenuHandler(QORVizContextualMenuHandler* handler) { m_menuHandler = handler; }
    QORVizContextualMenuHandler* GetContextualMenuHandler() const { return m_menuHandler; }

    /// Only remembered: the window's owner does the rest.
    void SetFullScreen(int on) { m_fullScreen = on != 0; }
    int IsFullScreen() const { return m_fullScreen; }

    // Reps. They go to the main viewpoint of their dimension. None of these asks for a frame.

    void AddRep(QOR3DRep* rep);
    void AddRep(QOR2DRep* rep);
    void RemoveRep(QOR3DRep* rep);
    void RemoveRep(QOR2DRep* rep);
    /// One of a batch of removals, which the matching `End...` closes.
    void RemoveReps(QOR3DRep* rep);
    void RemoveReps(QOR2DRep* rep);
    void EndRemoveReps();
    void End2DRemoveReps();

    void AddRepFurtive(QOR3DRep* rep);
    void AddRepFurtive(QOR2DRep* rep);
    void RemoveRepFurtive(QOR3DRep* rep);
    void RemoveRepFurtive(QOR2DRep* rep);
    void RemoveRepsFurtive(QOR3DRep* rep);
    void RemoveRepsFurtive(QOR2DRep* rep);
    void EndRemoveRepsFurtive();
    void End2DRemoveRepsFurtive();

    void AddRepOverlay(QOR2DRep* rep);
    void RemoveRepOverlay(QOR2DRep* rep);
    void AddRepFurtiveOverlay(QOR2DRep* rep);
    void RemoveRepFurtiveOverlay(QOR2DRep* rep);

    // Drawing.

    void Draw();
    /// These ask for a refresh, which shows the scene as it then is; they keep nothing of their argument.
    void DrawElement(const QORRepPath& path);
    void DrawElements(const list<QORRepPath>& paths);
    void UndrawElement(const QORRepPath& path);
    void UndrawElements(const list<QORRepPath>& paths);
    /// While on, frames that are asked for wait.
    void LockDrawRequest(int on);
    void GenerateUpdateEvent();

    /// Milliseconds.
    float GetLastUpdateDuration() const;
    /// The whole frame, its processor time, its first pass, the passes in between and its last pass.
    void GetLastUpdateDuration(float& total, float& processor, float& first, float& middle, float& last) const;
    /// The record belongs to the viewer; null before the first frame.
    void GetLastUpdateDuration(QORVizDuration** duration) const;
    /// Stands for the measured total until the next frame.
    void SetLastUpdateDuration(float milliseconds);

    /// A new frame as an image for the caller to release; null when nothing can be drawn.
    QORPixelImage* GrabPixelImage();
    /// That rectangle of it, in pixels from the top left, cut to the window; null when nothing is left.
    QORPixelImage* GrabPixelImage(int x, int y, int width, int height);
    /// RGBA bytes, and depths from 0 (near) to 1 (nothing), bottom row first. With `redraw`, of a new frame.
    /// The arrays belong to the viewer, until the next such call. Null when nothing can be drawn.
    const unsigned char* ReadFrameBuffer(int redraw);
    const float* ReadZBuffer(int redraw);

    // Viewpoints.

    QOR3DViewpoint& GetMain3DViewpoint() const;
    QOR2DViewpoint& GetMain2DViewpoint() const;
    /// In front of all the others; one unit is one pixel, from the bottom left.
    QOR2DViewpoint& GetOverlayViewpoint() const;
    /// The one that reframing, zooming, the history and the user's gestures act on.
    QORViewpoint& GetMainViewpoint() const;
    /// `viewpoint` also becomes the main viewpoint of its dimension; it is not added to the window. When it dies or
    /// is removed, the viewer's own viewpoint of that dimension takes over.
    void SetMainViewpoint(QORViewpoint& viewpoint);
    /// Back to the main viewpoint before the last change, if it is still alive.
    void RestoreLastMainViewpoint();

    /// Behind (0) or in front of (1) those there are; the overlay stays in front.
    void AddViewpoint(QORViewpoint* viewpoint, int placement);
    /// In front of the overlay too.
    void AddForeGroundViewpoint(QORViewpoint* viewpoint);
    void RemoveViewpoint(QORViewpoint* viewpoint);

    /// The editor is not owned and may be null. Answers the former one.
    QORViewpointEditor* SetViewpointEditor(QORViewpoint* viewpoint, QORViewpointEditor* editor);
    /// The same for the main viewpoint.
    QORViewpointEditor* SetViewpointEditor(QORViewpointEditor* editor);
    QORViewpointEditor* GetViewpointEditor(const QORViewpoint& viewpoint) const;
    /// The editors of the main 2D and 3D viewpoints; null when there is none of that kind.
    QOR2DViewpointEditor* Get2DViewpointEditor() const;
    QORBasic3DViewpointEditor* Get3DViewpointEditor() const;
    /// The viewpoints that the window shows, from back to front.
    std::vector<QORViewpointEdition> GetViewpointEditionList() const;
    /// The viewpoint that a gesture at that pixel is meant for: the main one, unless the pixel lies outside its
    /// viewport and in that of another viewpoint with an editor.
    QORViewpoint& GetViewpointAt(float x, float y) const;
    /// Whether the user may move the viewpoints with mouse, wheel and six-axis controller; on at first.
    void SetLocalTransformation(int on) { m_localTransformation = on != 0; }
    int GetLocalTransformation() const { return m_localTransformation; }
    /// The user is about to move `viewpoint`: ends an animation, and saves the camera in the history.
    void BeginViewpointManipulation(QORViewpoint& viewpoint);
    /// Publishes `VIEWER_END_VIEWPOINT_MANIPULATION`: the drag that moved a viewpoint is over.
    void EndViewpointManipulation();
    /// The user has pressed Escape.
    virtual void CancelInteraction();

    /// Fits what the main viewpoint shows into its viewport. These all first save it in the history.
    void Reframe();
    void ZoomIn();
    void ZoomOut();
    /// Fits every viewpoint that has an editor, and the main ones.
    void ReframeAllViewpoints();
    /// Shows the main viewpoint's scene `factor` times larger, about its focus.
    void ChangeFocusMagnifier(float factor);

    /// Each viewpoint has its own history.
    void SaveViewpoint() override;
    int IsPreviousViewpoint() const;
    int IsNextViewpoint() const;
    void DisplayPreviousViewpoint();
    void DisplayNextViewpoint();

    static constexpr int kAnimationMilliseconds = 400;
    /// Moves the main viewpoint of that dimension smoothly to the camera of `goal`. It ends an animation under way.
    void AnimateViewpoint(const QOR3DViewpoint& goal, int milliseconds = kAnimationMilliseconds);
    void AnimateViewpoint(const QOR2DViewpoint& goal, int milliseconds = kAnimationMilliseconds);
    void AnimateViewpoint(const QORMathPointf& eye, const QORMathPointf& target, const QORMathVectorf& up,
                          int milliseconds = kAnimationMilliseconds);
    /// Leaves the camera where the animation has brought it.
    void StopViewpointAnimation();

    // Geometry. Pixels count from the window's top left.

    void Resize(int width, int height);
    void GetGraphicSize(float* width, float* height) const;
    float GetMMInSupportUnit() const;
    void GetMousePosition(int* x, int* y) const;
    /// The same pixel counted from the top left of the viewport of `viewpoint`.
    void GetViewpointCoordinatesFromPixel(const QORViewpoint& viewpoint, float x, float y, float& viewportX,
                                          float& viewportY) const;
    /// Two points of the ray through a pixel, the first on the eye's side. In a 2D viewpoint both are the model point.
    void ComputeModelFromPixel(const QORViewpoint& viewpoint, float x, float y, QORMathPointf& first,
                               QORMathPointf& second) const;
    QORMathPoint2Df ComputePixelFromModel(const QORViewpoint& viewpoint, const QORMathPointf& point) const;
    /// The same at the position of a mouse event; for any other event, at the pointer.
    void ComputeModelFromDeviceEvent(QORMathPointf& first, QORMathPointf& second, const QORViewpoint& viewpoint,
                                     const QORDeviceEvent& event) const;
    void ComputeModelFromDeviceEvent(QORMathPoint2Df& point, const QORViewpoint& viewpoint,
                                     const QORDeviceEvent& event) const;

    // Devices and picking.

    QORMouseDevice& GetMouseDevice() const { return *m_mouse; }
    QORKeyboardDevice& GetKeyboardDevice() const { return *m_keyboard; }
    QORSpaceDevice& GetSpaceDevice() const { return *m_space; }
    QORKeybdEvent& GetKeyboardEvent() const { return m_window->GetKeyboardEvent(); }
    void ReloadModifier();
    /// Whether the six-axis controller follows the pointer into this viewer.
    void SetSpaceFocus(int on) { m_spaceFocus = on != 0; }
    int GetSpaceFocus() const { return m_spaceFocus; }
    /// On while Alt is held: a click then asks for the drill.
    void EnableAltDrillSelector(int on) { m_altDrill = on != 0; }
    int GetAltDrillSelectorFlag() const { return m_altDrill; }
    /// Identifiers of the owner's delayed calls on the window, the newest last.
    std::vector<int>& GetDelayedStack() { return m_delayedStack; }

    /// See `QORGraphicWindow::Pick`.
    void Pick(QORPickingStyle style, float x, float y, float halfWidth, float halfHeight, QORPickPathList& paths,
              QORRepPath* within = nullptr);
    /// Empties `paths` and fills it with what a ray meets in the 3D viewpoints, between the distances `from` and
    /// `to`. Lines and points are caught within those half sizes, in pixels.
    void Pick(QORPickingStyle style, const QORMathPointf& origin, const QORMathVectorf& direction, float from, float to,
              float halfWidth, float halfHeight, QORPickPathList& paths, QORRepPath* within = nullptr);
    /// Half the side of the square that the mouse picks in, in pixels.
    void SetPickWindowSize(int size);
    int GetPickWindowSize() const { return m_pickWindowSize; }
    /// Not owned; may be null.
    void SetPickEditor(QORPickEditor* editor) { m_pickEditor = editor; }
    QORPickEditor* GetPickEditor() const { return m_pickEditor; }
    /// The mouse's current path.
    QORPickPath& GetCurrentPath() const;
    /// Elects the manipulator `step` paths deeper under the pointer.
    void IncrementPick(int step);
    /// The scene has changed under the pointer: elect again after the next frame.
    void DoPickNextTime() { m_pickNextTime = true; }
    void DontPickNextTime() { m_pickNextTime = false; }
    int IsPickNextTime() const { return m_pickNextTime; }
    /// Elects again now, if the mouse is hovering.
    void CheckAutomaticBehavior();

    // Manipulators.

    QORManipulator* ChooseManipulator(QORPickPathList& paths, QORPickPath& chosen) override;
    void Preactivate(QORManipulator* manipulator, QORDevice* device) override;
    void MoveOver(QORManipulator* manipulator, QORDevice* device) override;
    void Move(QORManipulator* manipulator, QORDevice* device) override;
    void EndPreactivate(QORManipulator* manipulator, QORDevice* device) override;
    void Activate(QORManipulator* manipulator, QORDevice* device) override;
    void BeginManipulate(QORManipulator* manipulator, QORDevice* device) override;
    void Manipulate(QORManipulator* manipulator, QORDevice* device) override;
    void EndManipulate(QORManipulator* manipulator, QORDevice* device) override;
    void Edit(QORManipulator* manipulator, QORDevice* device) override;
    /// `Activate`, through the router.
    void DrillActivate(QORManipulator* manipulator, QORDevice* device);
    /// Tells the contextual-menu handler, or without one the manipulator itself.
    void Context(QORManipulator* manipulator, QORDevice* device);
    void EndContext(QORManipulator* manipulator, QORDevice* device);
    void UnreferenceManipulator(QORManipulator* manipulator) override;

    /// The active manipulator: the one pressed last, which gets `EndActivate` when another is pressed.
    void SetManipulatorToActive(QORManipulator* manipulator);
    void RemoveManipulatorToActive();
    QORManipulator* GetManipulatorToActive() const { return m_activeManipulator; }

    /// `rep` is a path-element rep, 2D or 3D, with a manipulator: picks along its rep path elect that manipulator.
    /// It is not drawn.
    void AddManipOnRepPath(QORRep* rep);
    void RemoveManipOnRepPath(QORRep* rep);

    /// Indicators are not owned and may be null; each setter answers the former one. Placement 0 is the background.
    QORIndicator* SetIndicator(QORIndicator* indicator, int placement);
    QORIndicator* SetBackgroundIndicator(QORIndicator* indicator);
    QORIndicator* SetForegroundIndicator(QORIndicator* indicator);
    QORIndicator* GetBackgroundIndicator() const { return m_backgroundIndicator; }
    QORIndicator* GetForegroundIndicator() const { return m_foregroundIndicator; }
    /// The background indicator that the viewer starts with, and owns. The viewer is its father.
    QORIndicator* GetDefaultBackgroundIndicator() const { return m_defaultIndicator; }
    /// The cursor style that comes back when a gesture on the viewpoint ends.
    void SetSaveIndicatorCursor(int style) { m_savedCursor = style; }
    int GetSaveIndicatorCursor() const { return m_savedCursor; }
    /// Shows `style` until `RestoreCursor`.
    void ShowCursor(QORVizCursor::QORVizStyle style);
    void RestoreCursor();

    // The look. What changes the picture asks for a frame.

    /// `mask` holds `QORViewMode` bits.
    void SetViewMode(int mask, int on);
    int ViewMode(int mask) const;
    /// One bit of the view mode each: shading, outline, hidden-line removal, edges, material.
    void SetMesh(int on);
    void SetOutLine(int on);
    void SetHLR(int on);
    void SetEdge(int on);
    void SetMaterialRep(int on);
    void SetPolygonDrawingMode(int mode);
    void SetOutlineMode(int on);
    int GetOutlineMode() const;
    void SetTransparencyMode(int mode);
    int GetTransparencyMode() const;
    void SetAntiAliasingMode(int mode);
    int GetAntiAliasingMode() const;
    void SetLogicalOperation(int operation);
    /// 0 off, 1 with `eyeDistance`, 2 with a thirtieth of the focus distance, which the getter then answers.
    void SetStereoMode(int mode, float eyeDistance);
    void GetStereoMode(int& mode, float& eyeDistance) const;
    /// How many pixels a level of detail may stray: at rest, and while a viewpoint moves. `redraw` asks for a frame.
    void SetStaticQuality(float pixels, int redraw = 1);
    float GetStaticQuality() const { return m_staticQuality; }
    void SetDynamicQuality(float pixels, int redraw = 1);
    float GetDynamicQuality() const { return m_dynamicQuality; }
    /// Hints for faster drawing, which leave the picture as it is.
    void SetOcclusionMode(int mode) { m_occlusionMode = mode; }
    int GetOcclusionMode() const { return m_occlusionMode; }
    void ActivateSprites(int on) { m_sprites = on != 0; }
    int AreSpritesActivated() const { return m_sprites; }
    /// Drops what has been kept from earlier frames.
    void EmptySprites();
    void SetDisplayContext(QORVizDisplayContext* context);
    QORVizDisplayContext* GetDisplayContext() const;
    QORColorMap& GetQORColormap() const;
    const QORLinetypeTable& GetLinetypeTable() const;

    /// Components are clamped to 0..1. With `save`, it is also the saved colour.
    void SetBackgroundColor(float red, float green, float blue, int save = 1);
    void GetBackgroundColor(float* red, float* green, float* blue) const;
    /// The colour to come back to after a passing change.
    void SetSaveBackgroundColor(float red, float green, float blue);
    void GetSaveBackgroundColor(float* red, float* green, float* blue) const;
    void SetGraduatedBackground(int on);
    int IsBackgroundGraduated() const;
    /// A `QORSupport::GradientStyle`; it shows from the next `UpdateBackground` on.
    void SetGradientStyle(int style);
    void UpdateBackground();
    /// What is added to it is drawn behind everything, in pixels from the bottom left. It belongs to the viewer.
    QOR2DBagRep* GetbackgroundBag();

    void SetGlobalAmbientLight(float red, float green, float blue);
    void GetGlobalAmbientLight(float* red, float* green, float* blue) const;
    /// Takes both over (either may be null) and destroys those it had. They light the main 3D viewpoint.
    void SetLightSourceReps(QOR3DLightSourceRep* first, QOR3DLightSourceRep* second);
    void GetLightSourceReps(const QOR3DLightSourceRep*& first, const QOR3DLightSourceRep*& second) const;
    /// Puts the lights into the main 3D viewpoint again and asks for a frame.
    void UpdateActiveLightSource();
    /// The material that everything reflects; the viewer keeps a reference. Null is `ResetTexture`.
    void SetTexture(QORGraphicMaterial* material);
    void ResetTexture();
    QORGraphicMaterial* GetTexture() const;
    /// Lights the scene by `material` alone: the light sources go.
    void SetLightSourceTexture(QORGraphicMaterial* material);

    /// See `QORScalePlane`.
    void ActivateScalePlane(int on, float scale, float width, float height, int show, float lineWidth,
                            float lineHeight);
    int IsScalePlaneActivated() const;

protected:
    enum class Dimension { Two, Three };

    /// `dimension` is that of the first main viewpoint and of the default indicator.
    QORVizViewer(const QORString& name, int width, int height, unsigned long style, Dimension dimension);

    /// Brings what follows the camera up to date, just before a picture is made.
    virtual void PrepareFrame();
    /// Comes before the viewer itself moves the main camera: ends an animation, saves the viewpoint, asks for a frame.
    void BeginCameraChange();

private:
    friend class QORGraphicWindow;

    struct Edition {
        QORWeak<QORViewpoint> viewpoint;
        QORWeak<QORViewpointEditor> editor;
    };

    using Step = MInfo (QORManipulator::*)(QORNotification*, QORManipulator*);

    void Publish(const char* event, QORNotification* notification = nullptr);
    void RouteDeviceEvent(QORNotification* notification);
    void RouteKeyEvent(QORNotification* notification);
    void FrameWasMade();

    void CreateViewpoints(Dimension dimension);
    void FitPixelViewpoints();
    void TakeAsMainOfItsDimension(QORViewpoint& viewpoint);
    void ViewpointHasLeft(QORViewpoint& viewpoint);
    void UpdateAnimationState();
    void ApplyQuality();
    bool Fit(QORViewpoint& viewpoint);
    void AddLightsToMainViewpoint();

    QORViewerEvent* EventOf(QORDevice& device);
    MInfo Drive(QORManipulator* manipulator, QORDevice* device, Step step,
                std::optional<QORManipulatorUpdate::Type> update);
    void MakeActive(QORManipulator* manipulator, QORDevice& device);
    void PublishUpdate(QORManipulator& manipulator, QORDevice& device, QORManipulatorUpdate::Type type);

    QORViewer* m_owner = nullptr;
    QORViewerRouter* m_router = nullptr;
    unsigned long m_style;
    QORRef<QORGraphicWindow> m_window;
    QORRef<QORMouseDevice> m_mouse;
    QORRef<QORKeyboardDevice> m_keyboard;
    QORRef<QORSpaceDevice> m_space;

    QORRef<QOR3DViewpoint> m_own3D;
    QORRef<QOR2DViewpoint> m_own2D;
    QORRef<QOR2DViewpoint> m_overlay;
    QORRef<QOR2DViewpoint> m_background;  ///< Made on first use.
    QORWeak<QOR3DViewpoint> m_main3D;
    QORWeak<QOR2DViewpoint> m_main2D;
    QORWeak<QORViewpoint> m_lastMain;
    bool m_mainIs3D = false;
    bool m_animating = false;
    std::vector<Edition> m_editions;
    std::vector<QORWeak<QORViewpointEditor>> m_ownEditors;
    std::unique_ptr<qor::ViewpointHistory> m_history;
    std::unique_ptr<qor::ViewpointAnimation> m_animation;

    QORVizCursor* m_cursorHandler = nullptr;
    QORVizStatusBarHandler* m_statusBarHandler = nullptr;
    QORVizContextualMenuHandler* m_menuHandler = nullptr;
    QORPickEditor* m_pickEditor = nullptr;

    QORManipulator* m_activeManipulator = nullptr;
    QORIndicator* m_defaultIndicator = nullptr;
    QORIndicator* m_backgroundIndicator = nullptr;
    QORIndicator* m_foregroundIndicator = nullptr;
    std::unique_ptr<qor::ManipulatorsOnPaths> m_manipulatorsOnPaths;
    std::vector<int> m_delayedStack;
    int m_pickWindowSize = 3;
    int m_savedCursor = QORVizCursor::Arrow;
    bool m_cursorShown = false;
    bool m_pickNextTime = false;
    bool m_altDrill = false;
    bool m_spaceFocus = false;
    bool m_localTransformation = true;
    bool m_fullScreen = false;

    std::array<QORWeak<QOR3DLightSourceRep>, 2> m_lights;
    std::array<float, 3> m_savedBackground{};
    std::vector<QORRgba> m_frameBuffer;
    std::vector<float> m_zBuffer;
    std::optional<float> m_imposedDuration;
    float m_staticQuality = 0.5f;
    float m_dynamicQuality = 2;
    int m_occlusionMode = 0;
    bool m_sprites = false;
};
