#pragma once

#include <span>
#include <string_view>

class QOR3DViewer;
class QORDlgDocument;
class QORDlgWindow;

/// One of the library's dialogs, which the menu offers and `--dialog` opens.
struct Dialog {
    const char* name;
    const char* title;
    /// The document owns what this makes.
    QORDlgWindow* (*make)(QORDlgDocument& document, QOR3DViewer& viewer);

    static std::span<const Dialog> All();
    /// Null when there is none of that name.
    static const Dialog* Find(std::string_view name);

    /// Shows it. It goes at OK, at Cancel and when its window is closed.
    QORDlgWindow& Open(QORDlgDocument& document, QOR3DViewer& viewer) const;
};

void AddDialogMenu(QORDlgDocument& document, QOR3DViewer& viewer);
