#pragma once

#include "panels/colour/common/Paint.h"
#include "qor/system/QORRef.h"

class QOR2DViewer;
class QORDialog;
class QORManipulator;
class QORPickPath;
class QORUnicodeString;

namespace qor {

/// A viewer with rows of eight sunken swatches, numbered from the top left; one of them may be framed.
/// Swatch i shows entry i of the viewer's colour map.
class SwatchGrid {
public:
    static constexpr int kColumns = 8;
    static constexpr int kNone = -1;

    /// The viewer belongs to `parent`. `side` is that of a swatch, in pixels.
    SwatchGrid(QORDialog& parent, const QORUnicodeString& viewerName, int rows, int side);
    ~SwatchGrid();

    /// Null once its parent has destroyed it.
    QOR2DViewer* GetViewer() const;

    /// Sinks the grid as a whole.
    void AddBorder();
    /// Makes the one manipulator of the swatches, which ends with the grid.
    QORManipulator* AddSelector(QORCommand& father, const QORUnicodeString& name);

    void SetColor(int index, int red, int green, int blue);
    /// Frames that swatch; none for an index outside the grid.
    void Highlight(int index);

    /// The swatch that a pick, or the one in a notification of the selector, has hit; or kNone.
    int IndexOf(const QORPickPath* path) const;
    int IndexOf(QORNotification* notification) const;

private:
    bool Has(int index) const { return index >= 0 && index < m_rows * kColumns; }
    int LengthOf(int swatches) const;
    QORMathPoint2Df CornerOf(int index) const;
    void ApplyTheme();
    void AddSwatch(int index);

    const int m_rows;
    const int m_side;
    QORWeak<QOR2DViewer> m_viewer;
    QORWeak<QORManipulator> m_selector;
    QOROwnedRep<QOR2DCustomRep> m_swatches{new QOR2DCustomRep};
    QOROwnedRep<QOR2DCustomRep> m_shadowEdges{new QOR2DCustomRep};
    QOROwnedRep<QOR2DCustomRep> m_lightEdges{new QOR2DCustomRep};
    QOROwnedRep<QOR2DCustomRep> m_border;
    QOROwnedRep<QOR2DCustomRep> m_highlight;
};

}  // namespace qor
