#pragma once

#include <string>

#include "qor/commands/QORCommand.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORPSO.h"
#include "qor/scene/QORPathElement.h"

class QOR3DViewer;

/// Shows a model in a viewer and lets the user select in it: hovering preselects, a click or a trap highlights.
class ModelView : public QORCommand {
public:
    ModelView(QORBaseUnknown& root, QOR3DViewer& viewer);
    ~ModelView() override;

    /// The model path that the last click hit, or "nothing".
    const std::string& GetLastClick() const { return m_lastClick; }

private:
    bool IsDrilling() const;
    void Hover(QORCommand* sender, QORNotification* notification, void*);
    void Leave(QORCommand*, QORNotification*, void*);
    void Climb(QORCommand* sender, QORNotification* notification, void*);
    void Click(QORCommand* sender, QORNotification* notification, void*);
    void Trap(QORCommand* sender, QORNotification* notification, void*);
    void FillMenu(QORCommand*, QORNotification* notification, void*);

    QORRef<QORPathElement> m_root;
    QORWeak<QOR3DViewer> m_viewer;
    QORHSO m_highlighted;
    QORPSO m_preselected;
    std::string m_lastClick = "nothing";
};
