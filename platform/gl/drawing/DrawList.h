#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gl/device/Mesh.h"
#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/scene/QORRgba.h"

class QORGraphicMaterial;

namespace qor::gl {

/// What a batch is drawn for, in the order of drawing.
enum class Purpose : std::uint8_t {
    Outline,
    Occluder,  ///< Faces that only hide what lies behind them.
    Faces,
    Facets,  ///< The sides or corners of triangles.
    HiddenLines,
    Lines,
    SeeThroughFaces,
    LinesOnTop,
};

/// All that the instances of a batch have in common, besides their mesh.
struct Style {
    Purpose purpose = Purpose::Faces;
    std::uint8_t lift = 0;  ///< Of faces at one place, those with more lift show.
    std::uint8_t lineWidth = 1;
    std::uint8_t lineType = 0;
    bool cullsBacks = false;
    std::uint32_t features = 0;  ///< Those that do not follow from the view as a whole.
    const QORGraphicMaterial* material = nullptr;

    Mesh::Part GetPart() const {
        const bool lines =
            purpose == Purpose::HiddenLines || purpose == Purpose::Lines || purpose == Purpose::LinesOnTop;
        return lines ? Mesh::Part::Segments : Mesh::Part::Triangles;
    }
    bool operator==(const Style&) const = default;
};

using Axes = std::array<float, 9>;

/// One appearance of a mesh: its origin and its three axes in eye space, and its colour.
struct Instance {
    QORMathPointf origin;
    QORRgba colour;
    Axes axes;
};

/// The meshes that one traversal met, gathered so that all equal ones are drawn by one call.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Mesh> mesh;
        Style style;
        std::uint32_t count = 0;
        std::uint32_t previousOfMesh = kNone;
        std::optional<Axes> sharedAxes = {};  ///< While all instances are turned alike.
        std::uint32_t sharedAxesEntry = 0;    ///< Where the first instance's axes are kept.
    };

    /// Instances that lie side by side after `Arrange`, and belong to one batch.
    struct Run {
        const Batch* batch;
        std::uint32_t first;
        std::uint32_t count;
    };

    DrawList() { Clear(); }

    void Add(Mesh& mesh, const Style& style, const Instance& instance) {
        const std::uint32_t index = FindBatch(mesh, style);
        const std::uint32_t axes = FindAxes(instance.axes);
        Batch& batch = m_batches[index];
        // Axes kept in one entry are alike, and such instances cannot tell the batch anything new.
        if (batch.count++ == 0) {
            batch.sharedAxes = instance.axes;
            batch.sharedAxesEntry = axes;
        } else if (axes != batch.sharedAxesEntry && batch.sharedAxes != instance.axes) {
            batch.sharedAxes.reset();
        }
        m_entries.push_back({instance.origin, instance.colour, axes, index});
    }
    /// Keeps its memory for the next traversal.
    void Clear();

    std::size_t GetInstanceCount() const { return m_entries.size(); }
    /// Writes the instances in the order of drawing: by purpose, with see-through faces from the back to the front.
    std::vector<Run> Arrange(Instance* instances) const;
    /// Where the see-through faces lie, in eye space: empty for none, and nothing where one has no known extent.
    std::optional<QOR3DBoundingBox> GetSeeThroughExtent() const;

private:
    static constexpr std::uint32_t kNone = ~0u;

    /// An instance without its axes, which most instances share with the one before: those are kept once.
    struct Entry {
        QORMathPointf origin;
        QORRgba colour;
        std::uint32_t axes;
        std::uint32_t batch;

        Instance ToInstance(const std::vector<Axes>& axesTable) const { return {origin, colour, axesTable[axes]}; }
    };

    std::uint32_t FindBatch(Mesh& mesh, const Style& style);
    std::uint32_t FindAxes(const Axes& axes) {
        if (m_axes.empty() || m_axes.back() != axes)
            m_axes.push_back(axes);
        return std::uint32_t(m_axes.size() - 1);
    }
    void ArrangeByDepth(std::vector<const Entry*> entries, std::uint32_t first, Instance* instances,
                        std::vector<Run>& runs) const;

    std::uint64_t m_id = 0;
    std::vector<Batch> m_batches;
    std::vector<Entry> m_entries;
    std::vector<Axes> m_axes;
};

}  // namespace qor::gl
