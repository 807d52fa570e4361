#include "contract/Registration.h"

#include "contract/Interfaces.h"
#include "contract/models/QOR3DRepVisuAdhesion.h"
#include "qor/contract/QORAsmGraphicAttribut.h"
#include "qor/contract/QOREdgeGraphicAttribut.h"
#include "qor/contract/QORExtIGraphicMaterial.h"
#include "qor/contract/QORExtIModelFather.h"
#include "qor/contract/QORExtIVisuModelForRep.h"
#include "qor/contract/QORLineicGraphicAttribut.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORPointGraphicAttribut.h"
#include "qor/contract/QORSurfacicGraphicAttribut.h"

// clang-format off
#define QOR_CONTRACT_BINDINGS(Row) \
    Row(EXPORTED, QORI3DGeoVisu, QOR3DRepVisuAdhesion) \
    Row(CHAINED, QORIGraphicMaterial, QORExtIGraphicMaterial) \
    Row(EXPORTED, QORIModelFather, QORExtIModelFather) \
    Row(EXPORTED, QORI3DGeoVisu, QORExtIVisuLightModelForRep3D) \
    Row(EXPORTED, QORI2DGeoVisu, QORExtIVisuModelForRep2D) \
    Row(EXPORTED, QORI3DGeoVisu, QORExtIVisuModelForRep3D) \
    Row(EXPORTED, QORI3DGeoVisu, QORExtIVisuModelForTesselatedRep3D) \
    QOR_ATTRIBUTES(Asm, Row) QOR_ATTRIBUTES(Edge, Row) QOR_ATTRIBUTES(Lineic, Row) \
    QOR_ATTRIBUTES(Mesh, Row) QOR_ATTRIBUTES(Point, Row) QOR_ATTRIBUTES(Surfacic, Row)
// clang-format on

/// Each kind of graphic attribute object answers the graphic-properties interface of its name.
#define QOR_ATTRIBUTES(Kind, Row) Row(EXPORTED, QORI##Kind##GraphicProperties, QOR##Kind##GraphicAttribut)

QOR_CONTRACT_BINDINGS(QOR_DEFINE_ADAPTER)

std::span<const qor::BindingRow> qor::ContractBindings() {
    static const BindingRow rows[] = {QOR_CONTRACT_BINDINGS(QOR_BINDING_ROW)};
    return rows;
}
