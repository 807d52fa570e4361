#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

#include "qor/system/QORRef.h"

class QOR3DViewer;
class QORDlgDocument;
class QORDlgWindow;

/// One of the library's dialogs, which the menu offers and `--dialog` opens.
struct Dialog {
    const char* name;
    const char* title;
    /// The document owns what this makes, unless `ownedByViewer`.
    QORDlgWindow* (*make)(QORDlgDocument& document, QOR3DViewer& viewer);
    /// The viewer's toolbar opens this one too, and the viewer ends it.
    bool ownedByViewer = false;

    static std::span<const Dialog> All();
    /// Null when there is none of that name.
    static const Dialog* Find(std::string_view name);
};

/// The dialogs of one viewer, one of a kind: asking again for one that is open brings it to the front.
class ViewerDialogs {
public:
    ViewerDialogs(QORDlgDocument& document, QOR3DViewer& viewer) : m_document(document), m_viewer(viewer) {}

    /// Shows it, made if need be. It goes at OK, at Cancel and when its window is closed.
    QORDlgWindow& Open(const Dialog& dialog);

    /// The document's Dialogs menu, which offers them all.
    void AddMenu();

private:
    QORDlgDocument& m_document;
    QOR3DViewer& m_viewer;
    std::unordered_map<const Dialog*, QORWeak<QORDlgWindow>> m_open;
};
