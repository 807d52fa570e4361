#pragma once

class QMenuBar;
class QORDialog;

namespace qor::desktop {

/// Makes `bar` show the menus among the children of `document`.
void UpdateMenuBar(QMenuBar& bar, const QORDialog& document);

}  // namespace qor::desktop
