#pragma once

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORRep.h"

class QOR3DViewer;
class QORDrillSelector;
class QORPickPath;
class QORViewer;

/// The drill selector's auxiliary window: it shows the element that the drill is on alone, in a viewer of its own.
class QOR_VIS_API QORDrillPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORDrillPanel)

public:
    /// Its viewer starts with the camera, the view mode, the background and the lights of `fatherViewer`, which must
    /// not be null. `style` makes no difference.
    QORDrillPanel(QORDialog* parent, QORViewer* fatherViewer, const QORString& name, QORDlgStyle style = 0);
    ~QORDrillPanel() override;

    QOR_DECLARE_RESOURCE(QORDrillPanel, QORDlgDialog)

    /// Null after `CleanPanel`.
    QOR3DViewer* GetViewer() const;

    /// These three are its viewer's: keys that are pressed there steer `selector` too.
    void SetDrillSelectorOn(int permission);
    void SetDrillSelector(QORDrillSelector* selector);
    void UnrefDrillSelector(QORDrillSelector* selector);

    /// Shows the last rep of `path` as it is placed and looks in the scene, with the picked element highlighted. An
    /// empty path shows nothing; null is ignored.
    void UpdateDrillView(QORPickPath* path);
    /// Empties the panel for good.
    void CleanPanel();

private:
    template <class Bag, class Matrix>
    void Show(const QORPickPath& path, const Matrix& matrix);
    void PutInHighlight(const QORPickPath& path);
    void Clear();

    QORWeak<QOR3DViewer> m_viewer;
    QOROwnedRep<QORRep> m_shownBag;
    QORRep* m_innermostBag = nullptr;  ///< Below the shown bag; it holds the model's rep.
    QOROwnedRep<QORRep> m_highlight;
};
