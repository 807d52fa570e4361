#include "panels/Registration.h"

#include "contract/Registration.h"
#include "panels/colour/editor/QORExtIBasicColorChooser.h"

QOR_DEFINE_ADAPTER(EXPORTED, QORIBasicColorChooser, QORExtIBasicColorChooser)

void qor::RegisterPanels() {
    QOR_MAKE_BINDING(EXPORTED, QORIBasicColorChooser, QORExtIBasicColorChooser)
}
