/*
 * Lists the bindings of the visu handle interfaces once, in a macro that makes both the adapters
 * and the table of rows, so that the two stay in step; the layout interface is bound on its own.
 */
#include "viewers/Registration.h"

#include "contract/Registration.h"
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORIModelEvents.h"
#include "viewers/handles/HandleExtensions.h"
#include "viewers/layouts/QORExtI3DMultiViewpointViewer.h"
#include "viewers/mediators/Mediators.h"

// clang-format off
#define QOR_HANDLE_BINDINGS(Row) \
    Row(CHAINED, QORI2DGeoVisu, QORExtI2DGeoHdl) \
    Row(CHAINED, QORI3DGeoVisu, QORExtI3DGeoHdl) \
    Row(EXPORTED, QORIModelEvents, QORExtIMEventsForVHandle)
// clang-format on

QOR_DEFINE_ADAPTER(EXPORTED, QORI3DMultiViewpointViewer, QORExtI3DMultiViewpointViewer)
QOR_HANDLE_BINDINGS(QOR_DEFINE_ADAPTER)

void qor::RegisterLayouts() {
    QOR_MAKE_BINDING(EXPORTED, QORI3DMultiViewpointViewer, QORExtI3DMultiViewpointViewer)
}

void qor::MakeMediatorFactory() {
    static QORManipulatorMediatorFactory factory;
}

std::span<const qor::BindingRow> qor::HandleBindings() {
    // Static, because the returned span points into the array after the call.
    static const BindingRow rows[] = {QOR_HANDLE_BINDINGS(QOR_BINDING_ROW)};
    return rows;
}
