#pragma once

#include <array>
#include <span>
#include <vector>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/reps/QORTrianglesCountRender.h"

class QORDlgEditor;
class QORViewer;

/// A report on the geometry that a viewer draws: totals, and the sizes of its strips and fans, overall and for each
/// level of detail. It is empty until it is filled; a second report goes beside the first. Close and closing the window
/// destroy the panel.
class QOR_VIS_API QORTrianglesCountPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORTrianglesCountPanel)

public:
    /// The viewer may be null, and may die first.
    QORTrianglesCountPanel(QORDialog* parent, QORViewer* viewer, const QORString& name, QORDlgStyle style = 0);

    QOR_DECLARE_RESOURCE(QORTrianglesCountPanel, QORDlgDialog)

    /// Reports on the viewer's main 3D viewpoint.
    void ComputeTrianglesCount();
    /// Reports on what has been drawn into `render`, which is not kept. Null is ignored.
    void UseTrianglesCountResults(QORTrianglesCountRender* render);

    /// The panel listens to its button and its window only while it is shown.
    void SetVisibility(unsigned long visibility) override;

    virtual void CloseCB(QORCommand* sender, QORNotification* notification, void* data);

protected:
    void FillPanel();
    /// Appends a line for each record, smallest size first. Answers 0 without an editor, else 1.
    int BuildTrianglesInformations(QORDlgEditor* editor, int count, const TrianglesInformations* records);

private:
    /// The render's own arrays: set only while the report is being written.
    struct Lists {
        std::span<const TrianglesInformations> strips;
        std::span<const TrianglesInformations> fans;
        std::span<const LODsInformations> levels;
    };

    /// The catalog's keys for the two columns of a list.
    struct Headings {
        const char* size;
        const char* count;
    };

    void WriteTotals(QORDlgEditor& editor) const;
    void WriteSizes(QORDlgEditor& editor, const Headings& headings, std::span<const TrianglesInformations> sizes);

    std::vector<int> m_closeSubscriptions;
    QORWeak<QORViewer> m_viewer;
    std::array<float, QORSceneSizeData::FloatCount> m_floats{};
    std::array<int, QORSceneSizeData::IntCount> m_ints{};
    int m_sceneSize = 0;
    Lists m_lists;
    int m_reportCount = 0;
};
