#include "contract/Interfaces.h"
#include "contract/Registration.h"

// Name, meta base and identifier, in the order of their entry in the dictionary.
// clang-format off
#define QOR_INTERFACES(Row) \
    Row(QORIBasicColorChooser, QORIColorChooser, "7BDBF94D-2989-4B50-976D-07D434FF47F9") \
    Row(QORIColorChooser, QORBaseUnknown, "E89E3A1B-7361-45FB-9B87-FD28B85EAB66") \
    Row(QORI3DMultiViewpointViewer, QORBaseUnknown, "9E8D210D-E8CD-0000-0280-020B3A000000") \
    Row(QORIVisVrmlSettingAtt, QORBaseUnknown, "6E1B3F2D-7859-4629-BCC2-CB76C0DD8020") \
    Row(QORI2DGeoVisu, QORBaseUnknown, "7E2C5D2F-F205-0000-0280-030B5A000000") \
    Row(QORI3DGeoVisu, QORBaseUnknown, "7DE04591-4428-0000-0280-030B5A000000") \
    Row(QORIAsmGraphicProperties, QORBaseUnknown, "7FEB65A0-E26F-0000-0280-030B5A000000") \
    Row(QORIBrothers, QORBaseUnknown, "831FE4DC-3E02-0000-0280-030B5A000000") \
    Row(QORIMBXServices, QORBaseUnknown, "3FA97384-4C9B-11D6-9110-00306E1B0B56") \
    Row(QORIDecodeGeomFromId, QORBaseUnknown, "4623BBD4-8BDF-11D5-AB60-001083FF42D5") \
    Row(QORIEdgeGraphicProperties, QORBaseUnknown, "7FEBD38B-A4CF-0000-0280-030B5A000000") \
    Row(QORIGenerateVisu, QORBaseUnknown, "D794C1BC-AF1A-486E-B90C-387C7AC43AED") \
    Row(QORIGraphicMaterial, QORBaseUnknown, "82C52F63-8C5E-0000-0280-030A05000000") \
    Row(QORIGraphicProperties, QORBaseUnknown, "7DE04748-B9A8-0000-0280-030B5A000000") \
    Row(QORILayer, QORBaseUnknown, "868FF721-3B00-0000-0280-030B79000000") \
    Row(QORILayerFilter, QORBaseUnknown, "7FE0B987-1069-0000-0280-030C5A000000") \
    Row(QORILineicGraphicProperties, QORBaseUnknown, "7FEB6675-99D3-0000-0280-030B5A000000") \
    Row(QORIManipulable, QORBaseUnknown, "7DE0460B-22FE-0000-0280-030B5A000000") \
    Row(QORIMeshAccess, QORBaseUnknown, "7E03CD56-2AFA-0000-0280-030B5A000000") \
    Row(QORIMeshGraphicProperties, QORBaseUnknown, "7FEB66F0-2165-0000-0280-030B5A000000") \
    Row(QORIModelEvents, QORBaseUnknown, "7DE0464D-8AC5-0000-0280-030B5A000000") \
    Row(QORIModelFather, QORBaseUnknown, "83BB8156-96A9-0000-0280-030C72000000") \
    Row(QORIModelUnit, QORBaseUnknown, "7F9FDA59-D6F1-0000-0280-030A61000000") \
    Row(QORIPathAccess, QORBaseUnknown, "828DE21A-F1F6-0000-0280-030B5A000000") \
    Row(QORIPermanentShow, QORBaseUnknown, "83CFEC86-6136-0000-0280-030BDE000000") \
    Row(QORIPointGraphicProperties, QORBaseUnknown, "7FEB6757-8EA4-0000-0280-030B5A000000") \
    Row(QORISavedMesh, QORBaseUnknown, "843396C1-0909-0000-0280-030AA6000000") \
    Row(QORISelectShow, QORBaseUnknown, "89B3F087-B4BE-0000-0280-030AE4000000") \
    Row(QORISurfacicGraphicProperties, QORBaseUnknown, "827FB274-1DBF-0000-0280-030BDE000000") \
    Row(QORIVisProperties, QORBaseUnknown, "94FAC2A0-69E7-11D3-B137-0800690CD604") \
    Row(QORIVisu, QORBaseUnknown, "7DE03557-A4E6-0000-0280-030B5A000000") \
    Row(QORIVisuAlias, QORBaseUnknown, "38B40C48-6102-11D7-859F-00306E1B0B56") \
    Row(QORIVisuFilter, QORBaseUnknown, "8CB634BB-A942-0000-0280-030F32000000") \
    Row(QORIVisuFilterOnMBX, QORBaseUnknown, "E0DCA80F-D15F-4744-9E79-4BC7B8509B89") \
    Row(QORIVisuInterfaces, QORBaseUnknown, "DD5BAC29-32A5-4A61-AA04-AC1C840900D9")
// clang-format on

QOR_INTERFACES(QOR_IMPLEMENT_INTERFACE)

void qor::EnterInterfaces() {
#define QOR_ENTER(Interface, MetaBase, id) Interface::MetaObject();
    QOR_INTERFACES(QOR_ENTER)
}
