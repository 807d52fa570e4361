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
class QORPositionEvent;
class QORRepShortHelp;
class QORSOWithPickingData;
class QORTexturePixelImage;
class QORVisuContextualMenuHandler;
class QORVisuCursor;
class QORVisuStatusBarHandler;

namespace qor {
class DrillInput;
class InputRecord;
class ViewerPictures;
}  // namespace qor

/// The bits of a viewer's style word.
inline constexpr unsigned long QORViewerNavigationFrames = 0x2;  ///< A navigation viewer has its row of buttons.
inline constexpr unsigned long QORViewerNoViewpointEditing = QORVizViewer::kNoViewpointEditing;
inline constexpr unsigned long QORViewerScrollBars = 0x8;
inline constexpr unsigned long QORViewerHorizontalScrollBar = 0x200;
inline constexpr unsigned long QORViewerVerticalScrollBar = 0x400;

/// The viewer that applications place in their dialogs, as a QOR2DViewer or a QOR3DViewer: a frame around a scene-graph
/// viewer, with a drawing window, a contextual menu, events, short help, and capture and replay of the user's input.
///
/// It draws and picks from its construction on, shown or not; it takes input once it is realized. Most operations are
/// rows of QORViewerOperations.inc; one that has no comment there is the scene-graph viewer's of the same name: see
/// QORVizViewer.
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

    // The operations that subclasses may override, in the order of the virtual table, and those that only hand
    // their work on: rows of QORViewerOperations.inc, with their comments.
#define QOR_VIEWER_SPECIFIER_virtual virtual
#define QOR_VIEWER_SPECIFIER_override
#define QOR_VIEWER_SPECIFIER_
#define QOR_VIEWER_OVERRIDE_virtual
#define QOR_VIEWER_OVERRIDE_override override
#define QOR_VIEWER_OVERRIDE_
#define QOR_VIEWER_DECLARE(Virtuality, Answer, Name, Parameters, Qualifier) \
    QOR_VIEWER_SPECIFIER_##Virtuality Answer Name Parameters Qualifier QOR_VIEWER_OVERRIDE_##Virtuality
#define QOR_VIEWER_INLINE(Virtuality, Answer, Name, Parameters, Arguments, Qualifier) \
    QOR_VIEWER_DECLARE(Virtuality, Answer, Name, Parameters, Qualifier) {             \
        return m_viz->Name Arguments;                                                 \
    }
#define QOR_VIEWER_FORWARD(Virtuality, Answer, Name, Parameters, Arguments, Qualifier) \
    QOR_VIEWER_DECLARE(Virtuality, Answer, Name, Parameters, Qualifier);
#define QOR_VIEWER_SUPPORT(Virtuality, Answer, Name, Parameters, Arguments, Qualifier) \
    QOR_VIEWER_DECLARE(Virtuality, Answer, Name, Parameters, Qualifier) {              \
        return GetSupport().Name Arguments;                                            \
    }
#define QOR_VIEWER_WHEN_GIVEN(Name) void Name(QORManipulator* manipulator, QORDevice* device) override;
#define QOR_VIEWER_OWN(Virtuality, Answer, Name, Parameters, Qualifier) \
    QOR_VIEWER_DECLARE(Virtuality, Answer, Name, Parameters, Qualifier);
#define QOR_VIEWER_NOTHING(Virtuality, Name, Parameters) \
    QOR_VIEWER_DECLARE(Virtuality, void, Name, Parameters, ) {}
#define QOR_VIEWER_DEFAULT(value) = value
#include "qor/viewers/QORViewerOperations.inc"
#undef QOR_VIEWER_DECLARE
#undef QOR_VIEWER_SPECIFIER_virtual
#undef QOR_VIEWER_SPECIFIER_override
#undef QOR_VIEWER_SPECIFIER_
#undef QOR_VIEWER_OVERRIDE_virtual
#undef QOR_VIEWER_OVERRIDE_override
#undef QOR_VIEWER_OVERRIDE_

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
    unsigned char GetFeedbackMode() const {
        return m_feedbackSubscription != 0;
    }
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
    QORVizViewer* GetVizViewer() const {
        return m_viz.Get();
    }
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
    const QORPickPathList& GetPickPathList() const;
    int GetPickPathListPointer() const;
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
    short IsOverviewVisible() const {
        return m_overviewVisible;
    }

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

    // ---- Picking, manipulators and devices ----

    /// The scene-graph viewer's, but not while the drill is open.
    void DoPickNextTime();
    /// The tracked pointer, which QOR3DPicking drives, and its last position. The pointer's own class is the library's.
    QORDevice& GetPositionDevice() const;
    QORPositionEvent& GetPositionEvent() const {
        return *m_positionEvent;
    }
    void EnableSpaceFocus(int on) {
        m_viz->SetSpaceFocus(on);
    }

    // ---- Rendering modes ----

    /// Stays off in a multi-viewpoint layout.
    void ActivateScalePlane(int on, float scale, float width, float height, int show, float lineWidth,
                            float lineHeight);

    // ---- Lights and background ----

    /// On: lights the viewer as the light-source settings say. Off: takes the ambient light away.
    void ApplicateDefaultLights(int on);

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
    QORViewer* GetPictureGenerator() const;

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

    friend class qor::InputRecord;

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
    std::unique_ptr<qor::ViewerPictures> m_pictures;

    QORRef<QORPositionEvent> m_positionEvent;
    QORRef<QORViewerEvent> m_positionViewerEvent;
    QORRef<QORDevice> m_positionDevice;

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

    std::unique_ptr<qor::DrillInput> m_drill;
    const bool m_madeByNew;
};

/// A copy of `viewer` with its look, cameras and reps, in a hidden dialog of its own. The caller destroys that dialog
/// (`GetParent`). Null for null, and for a subclass of the navigation 3D viewer.
QOR_VIS_API QORViewer* DuplicateViewer(QORViewer* viewer);
