#pragma once

// Every kind of widget, for the source file of a panel.
#include "qor/dialogs/QORDlgButtons.h"
#include "qor/dialogs/QORDlgCombo.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgEditor.h"
#include "qor/dialogs/QORDlgFrame.h"
#include "qor/dialogs/QORDlgLabel.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgNotify.h"
#include "qor/dialogs/QORDlgScrollBar.h"
#include "qor/dialogs/QORDlgSlider.h"
#include "qor/dialogs/QORDlgTabContainer.h"
#include "qor/dialogs/QORDlgWindows.h"
