#pragma once

#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORI3DMultiViewpointViewer.h"
#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORIBasicColorChooser.h"
#include "qor/contract/QORIBrothers.h"
#include "qor/contract/QORIColorChooser.h"
#include "qor/contract/QORIDecodeGeomFromId.h"
#include "qor/contract/QORIEdgeGraphicProperties.h"
#include "qor/contract/QORIGenerateVisu.h"
#include "qor/contract/QORIGraphicMaterial.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/contract/QORILayer.h"
#include "qor/contract/QORILayerFilter.h"
#include "qor/contract/QORILineicGraphicProperties.h"
#include "qor/contract/QORIMBXServices.h"
#include "qor/contract/QORIManipulable.h"
#include "qor/contract/QORIMeshAccess.h"
#include "qor/contract/QORIMeshGraphicProperties.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORIModelFather.h"
#include "qor/contract/QORIModelUnit.h"
#include "qor/contract/QORIPathAccess.h"
#include "qor/contract/QORIPermanentShow.h"
#include "qor/contract/QORIPointGraphicProperties.h"
#include "qor/contract/QORISavedMesh.h"
#include "qor/contract/QORISelectShow.h"
#include "qor/contract/QORISurfacicGraphicProperties.h"
#include "qor/contract/QORIVisProperties.h"
#include "qor/contract/QORIVisVrmlSettingAtt.h"
#include "qor/contract/QORIVisu.h"
#include "qor/contract/QORIVisuAlias.h"
#include "qor/contract/QORIVisuFilter.h"
#include "qor/contract/QORIVisuFilterOnMBX.h"
#include "qor/contract/QORIVisuInterfaces.h"

namespace qor {

/// Enters every interface of the library in the dictionary.
void EnterInterfaces();

}  // namespace qor
