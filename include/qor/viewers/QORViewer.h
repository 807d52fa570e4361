#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgFrame.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORVizViewer.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class QOR3DBagRep;
class QORDlgContextualMenu;
class QORDlgDialog;
class QORDlgWindows;
class QORDrillSelector;
class QORMarshal;
class QORMathTransformation;
class QORPerformanceGaugeRep;
class QORPositionDevice;
class QORPositionEvent;
class QORRepShortHelp;
class QORSOWithPickingData;
class QORTexturePixelImage;
class QORVisuContextualMenuHandler;
class QORVisuCursor;
class QORVisuStatusBarHandler;

/// The bits of a viewer's style word.
inline constexpr unsigned long QORViewerNavigationFrames = 0x2;  ///< A navigation viewer has its row of buttons.
inline constexpr unsigned long QORViewerNoViewpointEditing = QORVizViewer::kNoViewpointEditing;
inline constexpr unsigned long QORViewerScrollBars = 0x8;
inline constexpr unsigned long QORViewerHorizontalScrollBar = 0x200;
inline constexpr unsigned long QORViewerVerticalScrollBar = 0x400;

/// The viewer that applications place in their dialogs, as a QOR2DViewer or a QOR3DViewer: a frame around a scene-graph
/// viewer, with a drawing window, a contextual menu, events, short help, and capture and replay of the user's input.
///
/// It draws and picks from its construction on, shown or not; it takes input once it is realized. An operation that has
/// no comment here is the scene-graph viewer's of the same name: see QORVizViewer.
///
/// How a viewer ends depends on where it lives. One made by `new` ends with `DestroyNow()` outside callbacks, with
/// `RequestDelayedDestruction()` from inside one, or with the window that holds it. One on the stack, or a member, ends
/// with its scope; `DestroyNow()` and `RequestDelayedDestruction()` on it are harmless, in any order and as often as
/// called: they announce its end, and leave the rest to its destructor.
class QOR_VIS_API QORViewer : public QORDlgFrame, public QORViewerRouter {
    QOR_DECLARE_CLASS(QORViewer)

public:
    static constexpr int kMaxIconFrames = 10;

    ~QORViewer() override;

    // A viewer remembers whether `new` made it, so that giving up its last reference never frees a local.
    using QORSysAllocator::operator new;
    using QORSysAllocator::operator delete;
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    /// The last reference of a viewer that `new` did not make belongs to its scope, and is never given up.
    unsigned Release() override;

    int SaveState(QORNotification* event, QORMarshal& stream) override;
    /// A record that is cut short or damaged changes nothing, and is refused.
    int RestoreState(QORNotification* record, QORMarshal& stream) override;
    const char* GetResourceFilename(int level) const override;

    // ---- What subclasses may override ----

    virtual void AddRep(QOR3DRep* rep) { m_viz->AddRep(rep); }
    virtual void AddRep(QOR2DRep* rep) { m_viz->AddRep(rep); }
    virtual void RemoveRep(QOR3DRep* rep) { m_viz->RemoveRep(rep); }
    virtual void RemoveRep(QOR2DRep* rep) { m_viz->RemoveRep(rep); }
    virtual void RemoveReps(QOR3DRep* rep) { m_viz->RemoveReps(rep); }
    virtual void RemoveReps(QOR2DRep* rep) { m_viz->RemoveReps(rep); }
    virtual void End2DRemoveReps() { m_viz->End2DRemoveReps(); }
    virtual void EndRemoveReps() { m_viz->EndRemoveReps(); }
    virtual void AddRepFurtive(QOR3DRep* rep) { m_viz->AddRepFurtive(rep); }
    virtual void AddRepFurtive(QOR2DRep* rep) { m_viz->AddRepFurtive(rep); }
    virtual void RemoveRepFurtive(QOR3DRep* rep) { m_viz->RemoveRepFurtive(rep); }
    virtual void RemoveRepFurtive(QOR2DRep* rep) { m_viz->RemoveRepFurtive(rep); }
    virtual void RemoveRepsFurtive(QOR3DRep* rep) { m_viz->RemoveRepsFurtive(rep); }
    virtual void RemoveRepsFurtive(QOR2DRep* rep) { m_viz->RemoveRepsFurtive(rep); }
    virtual void End2DRemoveRepsFurtive() { m_viz->End2DRemoveRepsFurtive(); }
    virtual void EndRemoveRepsFurtive() { m_viz->EndRemoveRepsFurtive(); }

    /// Only asks for a frame, which is made once: at idle, or when somebody reads pixels.
    virtual void Draw() { m_viz->Draw(); }
    virtual void Reframe() { m_viz->Reframe(); }
    virtual void ReframeAllViewpoints() { m_viz->ReframeAllViewpoints(); }
    virtual void DrawElement(const QORRepPath& path) { m_viz->DrawElement(path); }
    virtual void DrawElements(const list<QORRepPath>& paths) { m_viz->DrawElements(paths); }
    virtual void UndrawElement(const QORRepPath& path) { m_viz->UndrawElement(path); }
    virtual void UndrawElements(const list<QORRepPath>& paths) { m_viz->UndrawElements(paths); }

    virtual void SetMainViewpoint(QORViewpoint& viewpoint) { m_viz->SetMainViewpoint(viewpoint); }
    void SaveViewpoint() override { m_viz->SaveViewpoint(); }
    virtual int IsPreviousViewpoint() const { return m_viz->IsPreviousViewpoint(); }
    virtual void DisplayPreviousViewpoint() { m_viz->DisplayPreviousViewpoint(); }
    virtual int IsNextViewpoint() const { return m_viz->IsNextViewpoint(); }
    virtual void DisplayNextViewpoint() { m_viz->DisplayNextViewpoint(); }
    virtual void ZoomIn() { m_viz->ZoomIn(); }
    virtual void ZoomOut() { m_viz->ZoomOut(); }

    /// Only a 3D viewer has a culling box.
    virtual void AddCullingBox(int /*mode*/, const float* /*points*/, const float* /*normals*/) {}
    virtual void RemoveCullingBox() {}

    QORManipulator* ChooseManipulator(QORPickPathList& paths, QORPickPath& chosen) override;
    virtual QORViewpointEditor* SetViewpointEditor(QORViewpointEditor* editor);
    /// These six do nothing unless they get both a manipulator and a device.
    void Preactivate(QORManipulator* manipulator, QORDevice* device) override;
    void MoveOver(QORManipulator* manipulator, QORDevice* device) override;
    void Move(QORManipulator* manipulator, QORDevice* device) override;
    void EndPreactivate(QORManipulator* manipulator, QORDevice* device) override;
    void Activate(QORManipulator* manipulator, QORDevice* device) override;
    void BeginManipulate(QORManipulator* manipulator, QORDevice* device) override;
    void Manipulate(QORManipulator* manipulator, QORDevice* device) override;
    void EndManipulate(QORManipulator* manipulator, QORDevice* device) override;
    /// The contextual menu opens, or closes, over `manipulator`. If its menu is recursive, the manipulators above it
    /// and the background indicator are told too.
    virtual void Context(QORManipulator* manipulator, QORDevice* device);
    virtual void EndContext(QORManipulator* manipulator, QORDevice* device);
    void Edit(QORManipulator* manipulator, QORDevice* device) override;

    virtual void ReceiveKeyEvent(QORKeyboardEvent& event);
    /// Gets the window's key events, and sends them on to the father command.
    virtual void InterpretKeybdEvent(const char* name, void* publisher, QORNotification* event, void* data, int id);

    virtual void SetOcclusionMode(int mode) { m_viz->SetOcclusionMode(mode); }
    /// Moves the drawing window into a window of its own that fills the screen, and back.
    virtual void SetFullScreen(int on);
    virtual int IsFullScreen() const { return m_viz->IsFullScreen(); }
    /// Components from 0 to 1. Sends VIEWER_BACKGROUND_CHANGED.
    virtual void SetBackgroundColor(float red, float green, float blue, int save = 1);
    /// Stays off in an application with the plain look.
    virtual void SetGraduatedBackground(int mode);
    virtual void SetSaveBackgroundColor(float r, float g, float b) { m_viz->SetSaveBackgroundColor(r, g, b); }
    virtual void GetLastUpdateDuration(QORVizDuration** duration) const { m_viz->GetLastUpdateDuration(duration); }
    virtual void GetLastUpdateDuration(float& total, float& processor, float& prepare, float& draw,
                                       float& readBack) const;
    virtual float GetLastUpdateDuration() const { return m_viz->GetLastUpdateDuration(); }
    /// For viewers that preselect by themselves; this one does not.
    virtual void SetPreselectModeOn(int /*on*/) {}
    virtual void RestoreLastMainViewpoint() { m_viz->RestoreLastMainViewpoint(); }
    virtual void SetSaveIndicatorCursor(int style) { m_viz->SetSaveIndicatorCursor(style); }
    virtual int GetSaveIndicatorCursor() const { return m_viz->GetSaveIndicatorCursor(); }

    // ---- Events. Unless it says otherwise, an event carries no notification ----

    /// After each frame. Carries a QORViewerEvent.
    static const char* VIEWER_UPDATE();
    /// On a mouse press, a drop, and the opening of the contextual menu.
    static const char* VIEWER_SELECTED();
    /// From the destructor, while the scene-graph viewer still works.
    static const char* VIEWER_DESTROYED();
    static const char* VIEWER_OVERVIEW_DESTROYED();
    static const char* VIEWER_MAINVIEWPOINT_CHANGED();
    static const char* VIEWER_BACKGROUND_CHANGED();
    static const char* VIEWER_BEGIN_VIEWPOINT_ANIMATION();
    static const char* VIEWER_END_VIEWPOINT_ANIMATION();
    static const char* VIEWER_END_VIEWPOINT_MANIPULATION();
    /// Sent by the light-source panel.
    static const char* VIEWER_LIGHT_MODIFIED();
    /// In feedback mode, whenever a manipulator is told something. Carries a QORVisViewerFeedbackEvent.
    static const char* VIEWER_FEEDBACK_UPDATE();

    /// Counted: the mode ends when it has been switched off as often as on.
    void SetFeedbackMode(unsigned char on);
    unsigned char GetFeedbackMode() const { return m_feedbackSubscription != 0; }
    /// Stops VIEWER_UPDATE for good.
    void RemoveUpdateCB();

    // ---- The viewers of the process ----

    /// The viewer that last had input, and the one that the application has selected. Null when there is none.
    static QORViewer* GetCurrentViewer();
    static QORViewer* GetSelectedViewer();
    static void SetCurrentViewer(QORViewer* viewer);
    static void SetSelectedViewer(QORViewer* viewer);
    /// Walks the live viewers, oldest first, to a null. Viewers may be destroyed on the way.
    static void InitViewerClassList();
    static QORViewer* GetNextClassElement();
    /// The viewer that owns, or shows, the argument; or null. Both disturb the walk above.
    static QORViewer* FindClassElement(QORVizViewer* vizViewer);
    static QORViewer* FindClassElement(QORViewpoint* viewpoint);

    static list<QORViewer>& _viewerClass;
    static QORViewer* _currentViewer;
    static QORViewer* _SelectedViewer;

    // ---- The frame ----

    /// Never null.
    QORVizViewer* GetVizViewer() const { return m_viz.Get(); }
    QORGraphicWindow& GetSupport() const { return m_viz->GetSupport(); }
    /// The drawing window and its menu; null once the toolkit has deleted the window.
    QORDlgWindows* GetMotif() const;
    QORDlgContextualMenu* GetContextualMenu() const;
    /// Puts a child frame into the row above the drawing window. Null, and any beyond kMaxIconFrames, is ignored.
    void AddIconFrame(const QORDlgFrame* frame);
    /// Of the drawing window. Answers the former cursor, or `cursor` when there is no window.
    QORDlgCursor SetCursor(QORDlgCursor cursor);
    /// Whether the viewer takes part in the opening of its contextual menu; it does at first.
    void EnableContext();
    void DisableContext();
    /// Takes a QORRepShortHelp::State. The answer belongs to the viewer.
    QORRepShortHelp* SetShortHelpState(unsigned long state);

    /// The toolkit's callbacks.
    void Create(QORCommand* sender, QORNotification* notification, void* data);
    void ResizeWindow(QORCommand* sender, QORNotification* notification, void* data);
    void InterpretContextEvent(QORCommand* menu, QORNotification* notification, void* data);
    void DragAndDropInformation(QORCommand* sender, QORNotification* notification, void* data);

    // ---- The drill selector ----

    enum DrillPermission { DisableDrillOnceMore = 0, UndoOneDisabling = 1, ForbidDrill = 2, AllowDrill = 3 };
    /// Takes a DrillPermission. The drill opens only while it is neither disabled nor forbidden.
    void SetDrillSelectorOn(int permission);
    /// Opens the drill on the paths that `set` offers or, with null, on all that lies under the pointer: not at once,
    /// but when no button is held. The user opens it by an arrow key, Alt+click, Alt+F11 or by resting the pointer.
    void StartDrill(QORSOWithPickingData* set);
    /// See QORDrillSelector. Null while the drill is closed.
    QORUnicodeString* GetNumberForStatusBar();

    /// Has another viewer's selector get this viewer's input, and references it. Ignored while there is one.
    void SetDrillSelector(QORDrillSelector* selector);
    void UnrefDrillSelector(QORDrillSelector* selector);
    /// Forgets the selector, which is closing, and the set of `StartDrill`.
    void ResetDrill();
    /// Closes the drill if one of its paths leads through `rep`, which is going away.
    void UpdateDrillSelector(QORRep* rep) override;

    /// The paths of the drill, nearest first and ended by an empty one; and the index of the current one.
    const QORPickPathList& GetPickPathList() const { return m_drillPaths; }
    int GetPickPathListPointer() const { return m_drillIndex; }
    /// Takes `step` off that index, around the ends of the list, and has the mouse elect the path there.
    void IncrementDrillPick(int step, int noElection);
    /// Direction -1: how many paths follow the current one. Direction 1: how far it lies after `index`.
    int IsNextPickPath(int direction, int index) const;

    /// The window's callbacks for the resting pointer. With null, `OnShowDrill` only forgets the selector.
    void OnDeviceAction(const char* name, void* publisher, QORNotification* event, void* data, int id);
    void OnShowDrill(void* data);

    // ---- Instruments ----

    /// The gauge shows, over the scene, how long the frame before took.
    void ActivateGauge(int on);
    int IsGaugeActivated() const;
    /// A window with a QOROverview2DViewer. When the user closes it, VIEWER_OVERVIEW_DESTROYED is sent.
    void SetOverviewVisibility(short on);
    short IsOverviewVisible() const { return m_overviewVisible; }

    // ---- Pictures ----

    /// `rep` alone, seen through a copy of `viewpoint`, with this viewer's background and lights. The caller releases
    /// the image; null for a null argument or an impossible size.
    QORPixelImage* CreatePictureWithRep(QOR3DViewpoint* viewpoint, QOR3DRep* rep, int width, int height);
    QORPixelImage* CreatePictureWithRep(QOR2DViewpoint* viewpoint, QOR2DRep* rep, int width, int height);

    enum ShadowBounds { BoundedBySphere = 0, BoundedByBox = 1 };
    /// Draws what `viewpoint` shows (without one, `bag`) as `light` sees it into `map`, which must be square: covered
    /// texels get the colour, the others are clear. `transformation` receives the mapping from model points to texture
    /// coordinates. The map is halved until it can be drawn. With an argument missing, nothing changes.
    void ComputeShadowMap(QORTexturePixelImage* map, QORMathTransformation* transformation, QOR3DViewpoint* viewpoint,
                          QOR3DBagRep* bag, QOR3DLightSourceRep* light, int bounds, unsigned char red,
                          unsigned char green, unsigned char blue, unsigned char transparency, int blurRadius);

    QORPixelImage* GrabPixelImage() { return m_viz->GrabPixelImage(); }
    QORPixelImage* GrabPixelImage(int x, int y, int w, int h) { return m_viz->GrabPixelImage(x, y, w, h); }
    const unsigned char* ReadFrameBuffer(int redraw) { return m_viz->ReadFrameBuffer(redraw); }
    const float* ReadZBuffer(int redraw) { return m_viz->ReadZBuffer(redraw); }
    void SetLastUpdateDuration(float milliseconds) { m_viz->SetLastUpdateDuration(milliseconds); }
    void GenerateUpdateEvent() { m_viz->GenerateUpdateEvent(); }
    void LockDrawRequest(int on) { m_viz->LockDrawRequest(on); }

    // ---- Overlay and viewpoints ----

    void AddRepOverlay(QOR2DRep* rep) { m_viz->AddRepOverlay(rep); }
    void RemoveRepOverlay(QOR2DRep* rep) { m_viz->RemoveRepOverlay(rep); }
    void AddRepFurtiveOverlay(QOR2DRep* rep) { m_viz->AddRepFurtiveOverlay(rep); }
    void RemoveRepFurtiveOverlay(QOR2DRep* rep) { m_viz->RemoveRepFurtiveOverlay(rep); }

    QORViewpoint& GetMainViewpoint() const { return m_viz->GetMainViewpoint(); }
    QOR3DViewpoint& GetMain3DViewpoint() const { return m_viz->GetMain3DViewpoint(); }
    QOR2DViewpoint& GetMain2DViewpoint() const { return m_viz->GetMain2DViewpoint(); }
    QOR2DViewpoint& GetOverlayViewpoint() const { return m_viz->GetOverlayViewpoint(); }
    void AddViewpoint(QORViewpoint* viewpoint, int placement) { m_viz->AddViewpoint(viewpoint, placement); }
    void AddForeGroundViewpoint(QORViewpoint* viewpoint) { m_viz->AddForeGroundViewpoint(viewpoint); }
    void RemoveViewpoint(QORViewpoint* viewpoint) { m_viz->RemoveViewpoint(viewpoint); }
    QORViewpointEditor* SetViewpointEditor(QORViewpoint* viewpoint, QORViewpointEditor* editor);
    void AnimateViewpoint(const QOR3DViewpoint& goal, int milliseconds = QORVizViewer::kAnimationMilliseconds);
    void AnimateViewpoint(const QOR2DViewpoint& goal, int milliseconds = QORVizViewer::kAnimationMilliseconds);
    void AnimateViewpoint(const QORMathPointf& eye, const QORMathPointf& target, const QORMathVectorf& up,
                          int milliseconds = QORVizViewer::kAnimationMilliseconds);

    // ---- Geometry ----

    void Resize(int width, int height) { m_viz->Resize(width, height); }
    void GetGraphicSize(float* width, float* height) const { m_viz->GetGraphicSize(width, height); }
    void GetMousePosition(int* x, int* y) const { m_viz->GetMousePosition(x, y); }
    float GetMMInSupportUnit() const { return m_viz->GetMMInSupportUnit(); }
    unsigned long GetViewerStyle() const { return m_viz->GetViewerStyle(); }
    void ChangeFocusMagnifier(float factor) { m_viz->ChangeFocusMagnifier(factor); }
    void ComputeModelFromDeviceEvent(QORMathPointf& first, QORMathPointf& second, const QORViewpoint& viewpoint,
                                     const QORDeviceEvent& event) const;
    void ComputeModelFromDeviceEvent(QORMathPoint2Df& point, const QORViewpoint& viewpoint,
                                     const QORDeviceEvent& event) const;
    void GetViewpointCoordinatesFromPixel(const QORViewpoint& viewpoint, float x, float y, float& viewportX,
                                          float& viewportY) const;

    // ---- Picking, manipulators and devices ----

    void Pick(QORPickingStyle style, float x, float y, float halfWidth, float halfHeight, QORPickPathList& paths,
              QORRepPath* within = nullptr);
    void Pick(QORPickingStyle style, const QORMathPointf& origin, const QORMathVectorf& direction, float from, float to,
              float width, float height, QORPickPathList& paths, QORRepPath* within = nullptr);
    void DoPickNextTime();
    void IncrementPick(int step) { m_viz->IncrementPick(step); }
    void SetPickWindowSize(int size) { m_viz->SetPickWindowSize(size); }
    int GetPickWindowSize() const { return m_viz->GetPickWindowSize(); }
    void SetPickEditor(QORPickEditor* editor) { m_viz->SetPickEditor(editor); }
    QORPickPath& GetCurrentPath() const { return m_viz->GetCurrentPath(); }

    void SetManipulatorToActive(QORManipulator* manipulator) { m_viz->SetManipulatorToActive(manipulator); }
    void RemoveManipulatorToActive() { m_viz->RemoveManipulatorToActive(); }
    QORManipulator* GetManipulatorToActive() const { return m_viz->GetManipulatorToActive(); }
    void CheckAutomaticBehavior() { m_viz->CheckAutomaticBehavior(); }
    void AddManipOnRepPath(QORRep* rep) { m_viz->AddManipOnRepPath(rep); }
    void RemoveManipOnRepPath(QORRep* rep) { m_viz->RemoveManipOnRepPath(rep); }

    QORIndicator* SetIndicator(QORIndicator* next, int placement) { return m_viz->SetIndicator(next, placement); }
    QORIndicator* SetBackgroundIndicator(QORIndicator* next) { return m_viz->SetBackgroundIndicator(next); }
    QORIndicator* SetForegroundIndicator(QORIndicator* next) { return m_viz->SetForegroundIndicator(next); }
    QORIndicator* GetDefaultBackgroundIndicator() const { return m_viz->GetDefaultBackgroundIndicator(); }

    QORMouseDevice& GetMouseDevice() const { return m_viz->GetMouseDevice(); }
    QORSpaceDevice& GetSpaceDevice() const { return m_viz->GetSpaceDevice(); }
    /// The tracked pointer, which QOR3DPicking drives, and its last position. The pointer's own class is the library's.
    QORDevice& GetPositionDevice() const;
    QORPositionEvent& GetPositionEvent() const { return *m_positionEvent; }
    void EnableSpaceFocus(int on) { m_viz->SetSpaceFocus(on); }
    void ReloadModifier() { m_viz->ReloadModifier(); }

    // ---- Rendering modes ----

    void SetViewMode(int mask, int on) { m_viz->SetViewMode(mask, on); }
    int ViewMode(int mask) const { return m_viz->ViewMode(mask); }
    void SetMesh(int on) { m_viz->SetMesh(on); }
    void SetOutLine(int on) { m_viz->SetOutLine(on); }
    void SetHLR(int on) { m_viz->SetHLR(on); }
    void SetEdge(int on) { m_viz->SetEdge(on); }
    void SetMaterialRep(int on) { m_viz->SetMaterialRep(on); }
    void SetOutlineMode(int on) { m_viz->SetOutlineMode(on); }
    int GetOutlineMode() const { return m_viz->GetOutlineMode(); }
    void SetTransparencyMode(int mode) { m_viz->SetTransparencyMode(mode); }
    int GetTransparencyMode() const { return m_viz->GetTransparencyMode(); }
    void SetAntiAliasingMode(int mode) { m_viz->SetAntiAliasingMode(mode); }
    int GetAntiAliasingMode() const { return m_viz->GetAntiAliasingMode(); }
    void SetPolygonDrawingMode(int on) { m_viz->SetPolygonDrawingMode(on); }
    void SetLogicalOperation(int operation) { m_viz->SetLogicalOperation(operation); }
    void SetStereoMode(int mode, float eyeDistance) { m_viz->SetStereoMode(mode, eyeDistance); }
    void GetStereoMode(int& mode, float& eyeDistance) const { m_viz->GetStereoMode(mode, eyeDistance); }
    void SetStaticQuality(float pixels, int redraw = 1) { m_viz->SetStaticQuality(pixels, redraw); }
    float GetStaticQuality() const { return m_viz->GetStaticQuality(); }
    void SetDynamicQuality(float pixels, int redraw = 1) { m_viz->SetDynamicQuality(pixels, redraw); }
    float GetDynamicQuality() const { return m_viz->GetDynamicQuality(); }
    int GetOcclusionMode() const { return m_viz->GetOcclusionMode(); }
    void ActivateSprites(int on) { m_viz->ActivateSprites(on); }
    int AreSpritesActivated() const { return m_viz->AreSpritesActivated(); }
    void EmptySprites() { m_viz->EmptySprites(); }
    void SetDisplayContext(QORVizDisplayContext* context) { m_viz->SetDisplayContext(context); }
    QORVizDisplayContext* GetDisplayContext() const { return m_viz->GetDisplayContext(); }
    QORColorMap& GetQORColormap() const { return m_viz->GetQORColormap(); }
    const QORLinetypeTable& GetLinetypeTable() const { return GetSupport().GetLinetypeTable(); }
    void Set2DMode(int on) { GetSupport().Set2DMode(on); }
    int Get2DMode() const { return GetSupport().Get2DMode(); }
    void Set2DModePlane(const QORMathPlane& plane) { GetSupport().Set2DModePlane(plane); }
    int Get2DModePlane(QORMathPlane& plane) const { return GetSupport().Get2DModePlane(plane); }
    /// Stays off in a multi-viewpoint layout.
    void ActivateScalePlane(int on, float scale, float width, float height, int show, float lineWidth,
                            float lineHeight);
    int IsScalePlaneActivated() const { return m_viz->IsScalePlaneActivated(); }

    // ---- Lights and background ----

    /// On: lights the viewer as the light-source settings say. Off: takes the ambient light away.
    void ApplicateDefaultLights(int on);
    void UpdateActiveLightSource() { m_viz->UpdateActiveLightSource(); }
    void SetLightSourceReps(QOR3DLightSourceRep* first, QOR3DLightSourceRep* second);
    void GetLightSourceReps(const QOR3DLightSourceRep*& first, const QOR3DLightSourceRep*& second) const;
    void SetGlobalAmbientLight(float r, float g, float b) { m_viz->SetGlobalAmbientLight(r, g, b); }
    void GetGlobalAmbientLight(float* r, float* g, float* b) const { m_viz->GetGlobalAmbientLight(r, g, b); }
    void GetBackgroundColor(float* r, float* g, float* b) const { m_viz->GetBackgroundColor(r, g, b); }
    void GetSaveBackgroundColor(float* r, float* g, float* b) const { m_viz->GetSaveBackgroundColor(r, g, b); }
    int IsBackgroundGraduated() const { return m_viz->IsBackgroundGraduated(); }
    QOR2DBagRep* GetbackgroundBag() { return m_viz->GetbackgroundBag(); }
    void SetTexture(QORGraphicMaterial* material) { m_viz->SetTexture(material); }
    void ResetTexture() { m_viz->ResetTexture(); }
    void SetLightSourceTexture(QORGraphicMaterial* material) { m_viz->SetLightSourceTexture(material); }
    QORGraphicMaterial* GetTexture() const { return m_viz->GetTexture(); }

protected:
    /// The tabulation lines of the layout, the same numbers across and down.
    enum Line { kFirstLine = 1, kBelowIconsLine = 2, kLastLine = 3, kScrollBarLine = 4 };

    /// Takes over `vizViewer`; with null, makes a plain one.
    QORViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle, int width, int height,
              unsigned long viewerStyle, QORVizViewer* vizViewer = nullptr);
    static QORVizViewer* CreateLetterObject(const QORString& name, int width, int height, unsigned long style);

    /// Get the window's device and update events.
    virtual void InterpretDeviceEvent(const char* name, void* publisher, QORNotification* event, void* data, int id);
    virtual void InterpretUpdate(const char* name, void* publisher, QORNotification* event, void* data, int id);
    virtual void UnsetFullScreen(QORCommand* sender, QORNotification* notification, void* data);
    virtual void UpdateLayout();

    void UnreferenceManipulator(QORManipulator* manipulator) override;
    /// Takes over a hidden viewer for making pictures, in place of the former one. Null is allowed.
    void SetPictureGenerator(QORViewer* generator);
    QORViewer* GetPictureGenerator() const { return m_pictureGenerator.Get(); }

    void Publish(const char* event, QORNotification* notification = nullptr);
    /// The horizontal line at which the drawing window starts.
    Line GetTopLine() const;
    bool IsDrillOpen() const;

private:
    void BuildDrawingWindow(int width, int height);
    void BuildPositionDevice();
    void OnDlgWindowDeleteCB();

    void FollowVizViewer();
    void OnMainViewpointChanged();
    void ViewpointModified();
    void OnFeedback(QORNotification* update);
    void OnManipulatorUpdate(QORNotification* update);
    void PublishUpdate(unsigned header);

    void InterpretViewerSelected(QORNotification* event);
    void Deliver(QORDeviceEvent& event);
    void SelectForContextualMenu(QORDlgContextualMenu& menu);
    void AbandonContextualMenu();
    void AddFullScreenItem();

    bool IsDrillAllowed() const;
    int InterpretDeviceEventForDrill(QORDeviceEvent& event);
    void InterpretKeybdEventForDrill(QORNotification* event);
    void ShowDrill(QORSOWithPickingData* set, int viaMouseDevice);
    void CreateDrill();
    void CreateDrillCB(QORCommand* sender, QORNotification* notification, void* data);
    void CloseDrill();
    int FillPickPathList(int resetPosition);
    void PickStackedPaths();

    class Replay;

    void UpdateGauge(QORNotification* swap);
    void OverviewDestroyed(QORCommand* sender, QORNotification* notification, void* data);

    void EnterFullScreen();
    void LeaveFullScreen();
    bool IsOnCluster() const;
    /// Gives a clustered window the shape of the cluster's display. False when it had to resize the window for that.
    bool FitWindowToClusterAspect();

    QORRef<QORVizViewer> m_viz;
    QORWeak<QORDlgWindows> m_drawingWindow;
    QORWeak<QORDlgContextualMenu> m_contextualMenu;
    std::vector<QORWeak<QORDlgFrame>> m_iconFrames;
    std::unique_ptr<QORVisuCursor> m_cursorBridge;
    std::unique_ptr<QORVisuContextualMenuHandler> m_menuBridge;
    std::unique_ptr<QORVisuStatusBarHandler> m_statusBarBridge;
    QORWeak<QORRepShortHelp> m_shortHelp;
    QORWeak<QORViewer> m_pictureGenerator;

    QORRef<QORPositionEvent> m_positionEvent;
    QORRef<QORViewerEvent> m_positionViewerEvent;
    QORRef<QORPositionDevice> m_positionDevice;

    QORWeak<QORPerformanceGaugeRep> m_gauge;
    QORCallback m_gaugeSubscription = 0;
    QORWeak<QORDlgDialog> m_overviewDialog;
    bool m_overviewVisible = false;

    QORWeak<QORDlgDialog> m_fullScreenDialog;
    QORDlgRect m_rectBeforeFullScreen;

    QORCallback m_updateSubscription = 0;
    QORCallback m_viewpointSubscription = 0;
    QORCallback m_shortHelpSubscription = 0;
    QORCallback m_feedbackSubscription = 0;
    int m_feedbackRequests = 0;
    int m_contextSubscription = 0;

    QORRef<QORDrillSelector> m_drillSelector;
    QORRef<QORSOWithPickingData> m_pickingSet;
    QORPickPathList m_drillPaths;
    int m_drillIndex = 0;
    int m_drillX = 0;
    int m_drillY = 0;
    int m_drillStartSubscription = 0;
    int m_drillDisablings = 0;
    bool m_drillForbidden = false;
    bool m_contextualMenuOpen = false;
    const bool m_madeByNew;
};

/// A copy of `viewer` with its look, cameras and reps, in a hidden dialog of its own. The caller destroys that dialog
/// (`GetParent`). Null for null, and for a subclass of the navigation 3D viewer.
QOR_VIS_API QORViewer* DuplicateViewer(QORViewer* viewer);
