#pragma once

#include "qor/dialogs/QORDlgPopup.h"

#include <QFont>
#include <QIcon>
#include <QImage>

class QORPixelImage;
class QWidget;

namespace qor::desktop {

inline constexpr int kIconSide = 24;

/// The resource "icons/<name>.png" of the host, else one of ours; a null icon when there is neither.
QIcon FindIcon(const QORString& name);

void ShowCursor(QWidget& widget, QORDialog::QORDlgCursor cursor);

QFont ToQt(const QORDlgFont& font);

/// A copy, top row first.
QImage ToQt(const QORPixelImage& image);

}  // namespace qor::desktop
