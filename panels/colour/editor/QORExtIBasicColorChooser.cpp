/*
 * Offers the catalog page a title from the message catalog and, on each request, a new basic
 * colour frame, in mode 0 because the page adds its own title and preview.
 */
#include "panels/colour/editor/QORExtIBasicColorChooser.h"

#include "panels/colour/editor/QORVisBasicColorFrame.h"
#include "qor/system/QORMsgCatalog.h"

QOR_IMPLEMENT_DATA_EXTENSION(QORExtIBasicColorChooser, QORBaseUnknown, QORVisColorEditorPanel)

QORExtIBasicColorChooser::QORExtIBasicColorChooser()
    : m_name(QORMsgCatalog("QORVisBasicColorFrame").BuildMessage("BasicColorFrameName", "ORVEL Basic Color")) {}

QORDlgFrame* QORExtIBasicColorChooser::GetColorChooserFrame() const {
    return QORVisBasicColorFrame::GetBasicColorFrame(0);
}
