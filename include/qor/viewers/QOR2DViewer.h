#pragma once

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/viewers/QORViewer.h"

class QORDlgScrollBar;
class QORViz2DViewer;

/// A 2D drawing area. With QORViewerScrollBars, or one of the two single bits, in its viewer style it has scroll bars
/// that follow and drive the view.
class QOR_VIS_API QOR2DViewer : public QORViewer {
    QOR_DECLARE_CLASS(QOR2DViewer)

public:
    QOR2DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle = QORDlgFramePlain, int width = 800,
                int height = 500, unsigned long viewerStyle = 0);

    /// The viewpoint's editor sees each key first.
    void InterpretKeybdEvent(const char* name, void* publisher, QORNotification* event, void* data, int id) override;

    // See QORViz2DViewer.
    virtual void ReframeOn(float xMin, float xMax, float yMin, float yMax);
    virtual void GetViewport(float& xMin, float& xMax, float& yMin, float& yMax) const;
    virtual QOR2DBoundingBox GetGlobal2DBoundingBox() const;
    virtual QORMathPoint2Df GetPixelCoordinates(const QORMathPoint2Df& model) const;
    virtual QORMathPoint2Df GetModelCoordinates(const QORMathPoint2Df& pixel) const;
    void SetPlane(const QORMathPlane& plane);

    QORViz2DViewer& GetViz2DViewer() const;

protected:
    static QORViz2DViewer* CreateLetterObject(const QORString& name, int width, int height, unsigned long style);
    void UpdateLayout() override;

private:
    /// One scroll bar, and the stretch of the model that its whole length stands for.
    struct ScrollAxis {
        QORWeak<QORDlgScrollBar> bar;
        int position = 0;
        float modelMin = 0;
        float modelMax = 0;
    };

    QORDlgScrollBar* AddScrollBar(const char* name, QORDlgStyle direction);
    void ViewportModified();
    void Scroll(QORCommand* sender, QORNotification* notification, void* data);

    ScrollAxis m_horizontal;
    ScrollAxis m_vertical;
};
