#pragma once

#include <optional>
#include <vector>

#include "qor/maths/QORMathPointf.h"
#include "qor/system/QORRef.h"

class QOR3DGroundTranslator;
class QOR3DViewer;
class QORGroundRep;

namespace qor {

/// What a viewer shows under its model. Each `Show...` expects that nothing is shown, and none asks for a frame.
class Ground {
public:
    explicit Ground(QOR3DViewer& viewer) : m_viewer(viewer) {}
    ~Ground();
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;

    void ShowFloor();
    void ShowBox();
    void ShowGrid();
    void Hide();

    /// Turns the floor to the viewer's vertical.
    void FollowVertical();

private:
    void HideFloor();
    void Discard(QORGroundRep* rep);

    QOR3DViewer& m_viewer;
    QORWeak<QORGroundRep> m_floor;
    QORWeak<QOR3DGroundTranslator> m_translator;
    std::optional<QORMathPointf> m_floorOrigin;  ///< Outlives the floor, so that a dragged height is kept.
    std::vector<QORWeak<QORGroundRep>> m_walls;
    bool m_gridShown = false;
};

}  // namespace qor
