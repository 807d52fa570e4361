#pragma once

#include "panels/colour/common/SwatchGrid.h"
#include "qor/panels/QORVisColorFrame.h"
#include "qor/scene/QORColorRepositories.h"

class QORRepShortHelp;

/// The 48 basic colours. A click makes one the colour manager's new colour. The frame does not follow the manager: it
/// marks the last colour clicked, and at first the one that equals the new colour.
class QORVisBasicColorFrame : public QORVisColorFrame {
public:
    enum Mode : int { WithTitle = 2, WithPreview = 4 };

    static QORVisBasicColorFrame* GetBasicColorFrame(int mode);

    QOR_DECLARE_RESOURCE(QORVisBasicColorFrame, QORDlgFrame)

private:
    explicit QORVisBasicColorFrame(QORDialog* parent);

    void BuildBasicColorFrame(int mode);
    QORRgba GetBasicColor(int index) const;
    int FindBasicColor(QORRgba color) const;
    void ActivateCB(QORCommand* sender, QORNotification* notification, void* data);
    void ShortHelpCB();

    int m_colors[kQORBasicColorCount][3];
    qor::SwatchGrid m_grid;
    QORWeak<QORRepShortHelp> m_shortHelp;
};
