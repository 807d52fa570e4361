#pragma once

#include <array>
#include <memory>
#include <vector>

#include "qor/QORExport.h"
#include "qor/commands/QORCommand.h"
#include "qor/system/QORCollection.h"
#include "qor/viewers/DefinedVP.h"

class QOR2DManipulator;
class QOR2DViewpoint;
class QOR3DViewer;
class QORRep;

/// A rectangle of a viewer's window: one cell, or rows and columns of further layouts. Positions are fractions of the
/// window, from the bottom left. Hand it to QORI3DMultiViewpointViewer::SetViewConfig.
///
/// The user can drag the lines between the cells if the environment variable `MultiViewSeparator` is set.
class QOR_VIS_API QORViewConfig : public QORCommand {
    QOR_DECLARE_CLASS(QORViewConfig)

public:
    /// One cell that fills the window. The viewer may die first.
    explicit QORViewConfig(QOR3DViewer* viewer);
    ~QORViewConfig() override;

    /// For applications to send; the layout does not.
    static const char* VIEW_CONFIG_MODIFY();

    /// Starts again, with empty cells. Each array, when given, holds the upper or right bound of each row or column as
    /// a fraction of this layout. Counts below 1 are ignored.
    void SetRowAndCol(int rows, int cols, const float* rowFractions = nullptr, const float* colFractions = nullptr);
    /// The bounds as fractions of the window. Any argument may be null, here and in the next two.
    void GetRowAndCol(int* rows, int* cols, float* rowBounds = nullptr, float* colBounds = nullptr) const;
    /// The place in the parent layout, from 1, and the rectangle x0, x1, y0, y1.
    void SetConfigPos(int row, int col, const float* rectangle = nullptr);
    void GetConfigPos(int* row, int* col, float* rectangle = nullptr) const;

    /// The child layouts, row by row from the bottom.
    QORRawCollPV GetConfigList() const;
    /// The DefinedVP of each cell below this layout, in that order.
    QORRawCollPV GetDefinedVPList() const;
    /// Null for a layout that is split.
    DefinedVP* GetDefinedVP() const { return m_definedVP.get(); }
    /// Takes over `record`. The former one is deleted, but not what it points to.
    void SetDefinedVP(DefinedVP* record);

    /// Fits the separators, and the viewports of all cells, to the bounds and the window's size.
    void UpdateConfig();

private:
    friend class QORExtI3DMultiViewpointViewer;

    enum Direction { kAcross, kUp, kDirectionCount };

    /// The layout along one direction: the columns across, the rows up.
    struct Span {
        float from = 0;
        float to = 1;
        int placeInParent = 0;
        std::vector<float> bounds;  ///< Where each part ends; empty for a single cell.

        float StartOf(std::size_t part) const { return part == 0 ? from : bounds[part - 1]; }
        void Split(int count, const float* fractions);
        void Straighten();
    };

    /// The line at the end of one part of a span.
    struct Separator {
        Direction direction;
        std::size_t part;
    };

    void ResetConfig();
    void Dismiss();
    void EmptyCell();
    void PlaceChild(QORViewConfig& child) const;
    void PlaceViewpoint(QORViewpoint& viewpoint);
    float WindowSize(Direction direction) const;

    void BuildConfigSeparator();
    void DestroyConfigSeparator();
    QORRep* BuildManipulatorRep(Direction direction, float position);
    void BuildManipulator(QORRep& rep, Separator separator);
    float GetManipPosition(const QOR2DManipulator& manipulator, Separator separator) const;
    void ShowFeedback(Direction direction, float position);
    void HideFeedback();
    void EndManipulateCB(const QOR2DManipulator& manipulator, Separator separator);
    void GraphicSizeChangeCB();

    QORWeak<QOR3DViewer> m_viewer;
    std::array<Span, kDirectionCount> m_spans;
    std::unique_ptr<DefinedVP> m_definedVP;
    std::vector<QORWeak<QORViewConfig>> m_children;

    QORRef<QOR2DViewpoint> m_overlay;
    std::vector<QORRep*> m_separators;
    std::vector<QOR2DManipulator*> m_separatorManipulators;
    QORRep* m_feedbackRep = nullptr;
};
