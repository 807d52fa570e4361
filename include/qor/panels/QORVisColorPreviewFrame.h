#pragma once

#include "qor/panels/QORVisColorFrame.h"
#include "qor/scene/QOROwnedRep.h"

class QOR2DCustomRep;
class QORRepShortHelp;

/// The colour manager's new colour above its current one. The short help gives their values.
class QOR_VIS_API QORVisColorPreviewFrame : public QORVisColorFrame {
public:
    enum Mode : int {
        ClickCopies = 2,  ///< A click on one colour copies it onto the other.
        WithLabels = 4,
        WithAddButton = 8,  ///< It adds the new colour to the favourites.
    };

    static QORVisColorPreviewFrame* GetColorPreviewFrame(int mode);
    ~QORVisColorPreviewFrame() override;

    QOR_DECLARE_RESOURCE(QORVisColorPreviewFrame, QORDlgFrame)

protected:
    QORVisColorPreviewFrame(QORDialog* parent, const QORString& name, QORDlgStyle style);
    void BuildColorPreviewFrame(int mode);

private:
    void UpdatePreviewViewer();
    void ModifyPreviewCB(QORCommand* sender, QORNotification* notification, void* data);
    void ShortHelpCB(QORCommand* sender, QORNotification* notification, void* data);
    void AddToFavoritesCB(QORCommand* sender, QORNotification* notification, void* data);

    static QORWeak<QORVisColorPreviewFrame> ColorPreviewFrame;
    static QORDlgDocument* ApplicationFrame;

    QORWeak<QOR2DViewer> m_viewer;
    QORWeak<QORRepShortHelp> m_shortHelp;
    QOROwnedRep<QOR2DCustomRep> m_swatches;
    QOROwnedRep<QOR2DCustomRep> m_border;
};
