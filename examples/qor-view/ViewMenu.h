#pragma once

#include "qor/input/QORKeybdEvent.h"

class QOR3DViewer;
class QORDlgMenu;

/// The key that shows the whole model, when the viewer has the keyboard.
inline constexpr unsigned kShowEverythingKey = QORKeyHome;
inline constexpr const char* kShowEverythingKeyName = "Home";

/// Fills a menu of the menu bar, or the contextual one, with the ways to look at the model.
void AddViewItems(QORDlgMenu& menu, QOR3DViewer& viewer);
