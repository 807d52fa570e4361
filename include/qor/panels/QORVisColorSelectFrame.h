#pragma once

#include "qor/panels/QORVisColorFrame.h"
#include "qor/scene/QOROwnedRep.h"

class QOR2DCustomRep;
class QOR2DImagePixelRep;
class QORPixelImage;

/// The graphical picker of the colour editor. A bar shows the range of the colour manager's main component, and a
/// square field those of the two other components of its model. Drags and the arrow keys change the new colour; with
/// Shift a key goes ten steps.
class QOR_VIS_API QORVisColorSelectFrame : public QORVisColorFrame {
public:
    static QORVisColorSelectFrame* GetColorSelectFrame();
    ~QORVisColorSelectFrame() override;

    QOR_DECLARE_RESOURCE(QORVisColorSelectFrame, QORDlgFrame)

protected:
    QORVisColorSelectFrame(QORDialog* parent, const QORString& name, QORDlgStyle style);

private:
    using DragCallback = void (QORVisColorSelectFrame::*)(QORCommand*, QORNotification*, void*);

    void BuildColorSelectFrame();
    void TakeInputFrom(QOR2DViewer& viewer, DragCallback onDrag);
    void ReadTargetCursorImage();
    void ReadMainComponentCursorImage();

    /// The main component; the hue when the manager holds none that is valid.
    int GetShownComponent() const;
    void UpdateTargetViewer();
    void UpdateTargetCursor();
    void UpdateMainComponentViewer();
    void UpdateMainComponentCursor();

    void ModifyTargetCB(QORCommand* sender, QORNotification* notification, void* data);
    void ModifyMainComponentCB(QORCommand* sender, QORNotification* notification, void* data);
    void KeyPressedCB(QORNotification* notification);
    void ColorChangeCB();

    static QORWeak<QORVisColorSelectFrame> ColorSelectFrame;
    static QORDlgDocument* ApplicationFrame;
    /// 0 while the bar is being dragged: its colours do not depend on the main component.
    static int sUpdateMainCompViewer;

    QORWeak<QOR2DViewer> m_targetViewer;
    QOROwnedRep<QOR2DCustomRep> m_targetBorder;
    QOROwnedRep<QOR2DCustomRep> m_field;
    QOROwnedRep<QOR2DImagePixelRep> m_targetCursor;
    QORRef<QORPixelImage> m_darkRing;
    QORRef<QORPixelImage> m_lightRing;

    QORWeak<QOR2DViewer> m_mainViewer;
    QOROwnedRep<QOR2DCustomRep> m_mainBorder;
    QOROwnedRep<QOR2DCustomRep> m_bar;
    QOROwnedRep<QOR2DImagePixelRep> m_leftCursor;
    QOROwnedRep<QOR2DImagePixelRep> m_rightCursor;
    QORRef<QORPixelImage> m_leftArrow;
    QORRef<QORPixelImage> m_rightArrow;

    /// The one that the pointer was last over: the arrow keys act on it.
    QORWeak<QOR2DViewer> m_activeViewer;
};
