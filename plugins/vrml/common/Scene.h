#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORGraphicPrimitive.h"
#include "qor/scene/QORRgba.h"

class QOR3DViewer;
class QORRep;

namespace qor::vrml {

/// What is to be written, in either version. Meshes and items that look the same are there once.
struct Scene {
    static constexpr int kNone = -1;

    /// Triangles, or segments, or with neither its vertices as points.
    struct Mesh {
        QORTessellation shape;
        int uses = 0;
    };

    /// A mesh in a colour, or else other items under a matrix.
    struct Item {
        int mesh = kNone;
        QORRgba color = {};
        QOR4x4Matrix matrix = {};
        std::vector<int> children = {};
        int uses = 0;
    };

    struct View {
        const char* name;
        QORMathVectorf position;
        std::array<float, 4> orientation;
        float distance;
        /// The whole vertical angle, in radians.
        float angle;
    };

    /// The matrix that a reader makes of the matrix of an item as a version writes it.
    using AsRead = std::function<QOR4x4Matrix(int item, const QOR4x4Matrix&)>;

    /// The item, with the groups that it alone holds taken into it where their matrices undo its own. `index` becomes
    /// that of its only child when the item neither moves it nor is used elsewhere, so that each reading and writing of
    /// a file adds no level.
    Item Flatten(int& index) const;
    /// The viewer's view, then the named views around what the file shows once it is read. What the reps hold but the
    /// file leaves out, such as coarser levels of detail, does not count, so a file that is read and written again
    /// keeps its views.
    std::vector<View> GetViews(const AsRead& asRead) const;
    /// What the item holds, in its own coordinates, with the placements within it as they are. `known` keeps those
    /// of the items already gone through, which may be used many times.
    QOR3DBoundingBox GetContentBounds(int index, std::unordered_map<int, QOR3DBoundingBox>& known) const;

    std::vector<Mesh> meshes;
    std::vector<Item> items;
    /// The item that holds everything and turns it into metres; none in an empty scene.
    int root = kNone;
    /// The viewer's, if any.
    std::vector<View> views;
    QORRgba background;

private:
    /// In metres.
    QOR3DBoundingBox GetBounds(const AsRead& asRead) const;
};

/// What the reps show, at their finest, as far as the settings want it written. Null reps are passed over.
Scene Capture(std::span<QORRep* const> reps, QOR3DViewer* viewer);

}  // namespace qor::vrml
