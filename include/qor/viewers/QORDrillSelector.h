#pragma once

#include <memory>
#include <vector>

#include "qor/QORExport.h"
#include "qor/commands/QORCommand.h"
#include "qor/dialogs/QORDialog.h"
#include "qor/input/QORPickPathList.h"
#include "qor/maths/QORMathPoint2Df.h"

class QOR2DRep;
class QOR2DViewpoint;
class QORDrillPanel;
class QORGraphicPrimitive;
class QORPathViewer;
class QORSelector;
class QORViewer;

namespace qor {
class DrillFigure;
class DrillList;
}  // namespace qor

/// Lets the user step through the elements that lie stacked under the pointer, and choose one. A viewer opens it, and
/// hands it all input until it has closed itself.
///
/// Each step has the mouse elect the manipulator of that element as if it lay on top, so the application sees the usual
/// preactivation and, for the chosen one, the usual activation. The texts of the list are what the application answers
/// through QORIVisuAlias on a QORPathElement. A closed selector ignores everything until its delayed destruction.
class QOR_VIS_API QORDrillSelector : public QORCommand {
public:
    enum DrillStyle : int {
        NextPath = 0,
        PreviousPath = 1,
        TowardRoot = 2,
        TowardLeaf = 3,
        ActivatePath = 4,
        BeginContextual = 5,
        EndContextual = 6,
        CancelDrill = 7,
        RefreshPath = 8,
    };

    /// `withPickingSet` says that the application has chosen the paths: there are no semantic levels then.
    QORDrillSelector(QORViewer* viewer, int withPickingSet);
    ~QORDrillSelector() override;

    /// Shows the selector on the viewer's drill paths, and elects the first.
    void CreateDrillSelector();
    /// Closes, whatever the state, and activates nothing.
    void Destroy();
    /// Recorded paths, for a replay, in place of the viewer's.
    void SetPickPathList(const list<QORPickPath>& paths);

    /// These four answer `E_FAIL` for a viewer that is not the selector's.
    HRESULT OnMouseButtonDown(int button, QORViewer* viewer);
    HRESULT OnMouseButtonUp(int button, QORViewer* viewer);
    HRESULT OnMouseMove(QORNotification* event, QORViewer* viewer);
    /// A motion with the left button held.
    HRESULT OnMouseManipulate(QORNotification* event, QORViewer* viewer);
    /// `key` is a `QORKeyboardDevice::Key`.
    void OnKeyboardKeyDown(int key);
    void OnKeyboardKeyUp(int key);
    /// Answers 1 when it has taken the opening or the closing of `menu`.
    int OnContextualEvent(QORCommand* menu, QORNotification* notification, void* data);

    /// Such as "  2/5-  ". It is the selector's, and changes at the next call.
    QORUnicodeString* GetNumberForStatusBar();

protected:
    void Drill(DrillStyle style);
    virtual void DrillSelection(DrillStyle style);
    virtual void SemanticSelection(DrillStyle style);

    void CreateSelector();
    void CreateDrillPanel();
    void DrillPanelDestroyed();
    int HasA3DViewer() const;

    /// The primitive of the figure or the slider at a pixel of the window. On a row of the list it steps to that row,
    /// and answers null.
    QORGraphicPrimitive* PickGP(const int xy[2]);
    /// Null stands for what lies under the pointer.
    void Blink(QORGraphicPrimitive* primitive);
    void HighlightArrows(QORGraphicPrimitive* primitive);
    void HighlightDrillList(QORRep* row);

    /// Its unit is the pixel, from the bottom left of the window. Null once the selector is closed.
    QOR2DViewpoint* GetOverlayViewpoint() const;
    void AddRepOverlay(QOR2DRep* rep);
    void RemoveRepOverlay(QOR2DRep* rep);
    void RemoveAllRepOverlay();
    void UpdateAndOrderDisplay(unsigned draw);
    void QuickDraw();
    /// `size` brings the size of the font, and receives the height of the text.
    void GetTextPixelDimension(const QORUnicodeString& text, float& width, float& size, int& unused) const;

private:
    struct Hit {
        QORRep* rep = nullptr;
        QORGraphicPrimitive* primitive = nullptr;
    };

    bool TakesInput() const { return m_viewer && m_list && !m_contextualOpen; }
    bool ShowsInPanel() const;
    bool HasLostItsPanelSetting() const;
    QORMathPoint2Df GetPointer() const;
    QORMathPoint2Df ToOverlay(QORMathPoint2Df pixel) const;
    QORSelector* GetCurrentSelector() const;

    void ActualizeIndexDrill(int target, int current);
    void ShowCurrentPath();
    void Activate();
    void OpenContextualMode();
    void CloseContextualMode();
    void ResetSemanticLevels();
    void CloseDrillSelector();
    void AuxiliaryViewerClosed(QORCommand* sender, QORNotification* notification, void* data);

    void Click();
    void HoldControl(bool held);
    bool MouseHasMovedEnough(QORMathPoint2Df pointer) const;
    Hit PickOverlay(QORMathPoint2Df pixel) const;
    QORGraphicPrimitive* PickUnderPointer();

    void CreateOverlay();
    void DestroyOverlay();
    void CreateDrillList();
    void ShowScrolledList();
    void UpdateRightLeftArrows();
    std::vector<QOR2DRep*> GetReps(bool withList) const;

    QORViewer* m_viewer;  ///< Null once closed. Whatever calls the application may find it so afterwards.
    bool m_withPickingSet;
    bool m_semanticArrows = false;
    bool m_newMode = true;
    bool m_inZone = false;
    bool m_sliderHeld = false;
    bool m_contextualOpen = false;

    QORPickPathList m_pickPaths;
    int m_total = 0;  ///< Without the empty path that ends the list, and stands for the background.
    int m_currentIndex = 0;
    std::vector<QORWeak<QORSelector>> m_climbedSelectors;
    QORUnicodeString m_statusText;

    QORMathPoint2Df m_openedAt;
    QORMathPoint2Df m_lastMove;
    float m_figureSize = 0;
    QORDialog::QORDlgCursor m_savedCursor = QORDialog::ArrowCursor;

    // Closing only takes these three off the screen, since it may happen while one of them is at work.
    std::unique_ptr<qor::DrillFigure> m_figure;
    std::unique_ptr<qor::DrillList> m_list;
    std::unique_ptr<QORPathViewer> m_pathViewer;
    QORRef<QOR2DViewpoint> m_ownOverlay;
    QORWeak<QORDrillPanel> m_drillPanel;
};
