#pragma once

class QOR3DViewer;
class QORDlgMenu;

/// Fills a menu of the menu bar, or the contextual one, with the ways to look at the model.
void AddViewItems(QORDlgMenu& menu, QOR3DViewer& viewer);
