#include "qor/manager/QORVisUtilities.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <unordered_set>
#include <vector>

#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOR3DFilterBagRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

constexpr std::size_t kFloatsPerVertex = 3;

/// False when the three floats at `offset` are not all there.
bool AppendTriple(std::span<const float> from, int offset, std::vector<float>& to) {
    if (offset < 0 || offset + kFloatsPerVertex > from.size())
        return false;
    to.insert(to.end(), &from[offset], &from[offset] + kFloatsPerVertex);
    return true;
}

void HandOver(const std::vector<float>& values, float*& copy, int& count) {
    copy = new float[values.size()];
    count = static_cast<int>(values.size());
    std::ranges::copy(values, copy);
}

}  // namespace

QORShowAttribut ConvertFromShowMode(QORShowMode mode) {
    switch (mode) {
        case QORNoShow: return QORNoShowAttr;
        case QORShowModeFree: return QORShowFreeAttr;
        default: return QORShowAttr;
    }
}

QORShowMode ConvertFromShowAttribut(QORShowAttribut attribute) {
    switch (attribute) {
        case QORNoShowAttr: return QORNoShow;
        case QORShowFreeAttr: return QORShowModeFree;
        case QORShowAttrUndefined: return QORShowModeUndefined;
        default: return QORShow;
    }
}

HRESULT IsRepVisible(const QORRep* rep, const QORViewpoint* viewpoint) {
    if (!rep || !viewpoint)
        return E_FAIL;
    std::vector<const QORRep*> toVisit{rep};
    std::unordered_set<const QORRep*> seen;
    while (!toVisit.empty()) {
        const QORRep* visited = toVisit.back();
        toVisit.pop_back();
        if (visited == viewpoint->GetBag())
            return S_OK;
        for (int index = 0; const QORRep* parent = visited->GetRepParents(index); ++index)
            if (seen.insert(parent).second)
                toVisit.push_back(parent);
    }
    return E_FAIL;
}

HRESULT IsRepVisible(const QORRep* rep, QORViewer* viewer) {
    if (auto* viewer3D = QORKindCast<QOR3DViewer>(viewer))
        return IsRepVisible(rep, &viewer3D->GetMain3DViewpoint());
    if (auto* viewer2D = QORKindCast<QOR2DViewer>(viewer))
        return IsRepVisible(rep, &viewer2D->GetMain2DViewpoint());
    return E_FAIL;
}

HRESULT Get3DFaceVertices(const QOR3DFaceGP* face, float*& vertices, int& vertexFloats, float*& normals,
                          int& normalFloats) {
    if (!face)
        return S_OK;
    const QORFaceArrays arrays = face->Get();
    std::vector<float> flatVertices;
    std::vector<float> flatNormals;
    for (std::span<const int> offsets : {arrays.triangles, arrays.strips, arrays.fans})
        for (int offset : offsets)
            if (!AppendTriple(arrays.vertices, offset, flatVertices) ||
                !AppendTriple(arrays.normals, face->HasSingleNormal() ? 0 : offset, flatNormals))
                return E_FAIL;
    if (flatVertices.empty())
        return E_FAIL;
    HandOver(flatVertices, vertices, vertexFloats);
    HandOver(flatNormals, normals, normalFloats);
    return S_OK;
}

HRESULT GetRepLayerFilter(QORRep* rep, unsigned char* table) {
    const auto* bag = QORKindCast<QOR3DFilterBagRep>(rep);
    return bag ? bag->GetLayerFilter(table) : E_FAIL;
}
