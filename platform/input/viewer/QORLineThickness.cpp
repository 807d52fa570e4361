/*
 * Gives the thickness behind an index, in millimetres or pixels; without a current viewer, the
 * pixel thickness is the index itself.
 */
#include "qor/input/QORLineThickness.h"

#include "qor/input/QORGraphicWindow.h"
#include "qor/input/QORVizViewer.h"

float QORGetMMThickness(int index, int /*unused*/) {
    return QORSupport::GetMMThickness(index);
}

int QORGetPixelThickness(int index, int /*unused*/) {
    const QORVizViewer* viewer = QORVizViewer::GetCurrentViewer();
    return viewer ? viewer->GetSupport().GetPixelThickness(index) : index;
}
