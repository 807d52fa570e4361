#pragma once

#include <vector>

#include "qor/panels/QORVisColorFrame.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOROwnedRep.h"

class QORManipulator;
class QORPickPath;
class QORRepShortHelp;
struct FavoriteColor;

/// The favourite colours as they were when the frame was built. A click makes one the colour manager's new colour; a
/// double click and the contextual menu rename or delete it.
class QORVisFavoriteColorFrame : public QORVisColorFrame {
    QOR_DECLARE_CLASS(QORVisFavoriteColorFrame)

public:
    enum Mode : int { WithTitle = 2, WithPreview = 4 };

    static QORVisFavoriteColorFrame* GetFavoriteColorFrame(int mode);
    ~QORVisFavoriteColorFrame() override;

private:
    static constexpr int kNone = -1;
    enum MenuItem { kRename = 1, kDelete = 2 };

    struct Swatch {
        FavoriteColor* favorite;
        QOR2DBagRep* rep;
    };

    explicit QORVisFavoriteColorFrame(QORDialog* parent);

    void BuildFavoriteColorFrame(int mode);
    void BuildViewer();
    void UpdateLayout();
    QORMathVector2Df OriginOf(int index) const;

    int FindSwatch(const QORPickPath* path) const;
    /// Null for kNone, and for a favourite that the manager has removed since.
    FavoriteColor* GetFavorite(int index) const;
    void SelectFavoriteColor(int index);
    /// Selects what the notification has hit, and answers it.
    FavoriteColor* PickFavoriteColor(QORNotification* notification);

    void ActivateCB(QORCommand* sender, QORNotification* notification, void* data);
    void EditCB(QORCommand* sender, QORNotification* notification, void* data);
    void ContextMenuCB(QORNotification* notification);
    void ContextItemCB(QORCommand* sender, QORNotification* notification, void* data);
    void ShortHelpCB();

    QORWeak<QOR2DViewer> m_viewer;
    QORWeak<QORRepShortHelp> m_shortHelp;
    QORWeak<QORManipulator> m_manipulator;
    /// Holds the swatches, and then the highlight.
    QOROwnedRep<QOR2DBagRep> m_bag{new QOR2DBagRep};
    QOROwnedRep<QOR2DBagRep> m_highlight;
    std::vector<Swatch> m_swatches;
    float m_width = 0;
    int m_columns = 1;
    int m_selected = kNone;
};
