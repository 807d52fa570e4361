#pragma once

#include <array>
#include <deque>
#include <optional>

#include "qor/scene/QOR2DRep.h"
#include "qor/scene/QORRepPath.h"
#include "qor/system/QORString.h"

class QORViewer;

/// How a track shows its values. In any other style it shows nothing.
enum QORHistoStyle : int { QORHistoPoints = 0, QORHistoBars = 1, QORHistoNoStyle = 2 };

/// A live plot over a viewer, of up to eight tracks of values. A value is a height in pixels. A track is as long as the
/// viewer was wide at the construction; when it is full, each new value pushes out the oldest.
///
/// An operation on an index that is no track's does nothing, and answers 0 unless it says otherwise.
class QOR_VIS_API QOR2DHistogramRep : public QOR2DRep {
    QOR_DECLARE_CLASS(QOR2DHistogramRep)

public:
    static constexpr unsigned kMaxTracks = 8;

    /// Puts itself into the overlay of `viewer`, which may die first. Without a viewer it has no room for a track.
    explicit QOR2DHistogramRep(QORViewer* viewer);
    ~QOR2DHistogramRep() override;

    /// The new track has bars and holds one value, 0. Answers 0, with index 0, when all tracks are taken or the viewer
    /// is too narrow for one value.
    int CreateTrack(unsigned& index);
    /// Asks for no redraw.
    int DeleteTrack(unsigned index);
    int AddValueToTrack(unsigned index, float value);

    /// It shows from the track's next value, or `BuildTrackGP`, on.
    void SetTrackStyle(unsigned index, QORHistoStyle style);
    /// QORHistoNoStyle for no track.
    int GetTrackStyle(unsigned index) const;
    /// An index into the viewer's colour map; yellow for no track.
    void SetTrackColor(unsigned index, unsigned color);
    unsigned GetTrackColor(unsigned index) const;

    /// The X label stands at the top and the Y label at the right. A new text shows from the next `BuildAxisGP` on.
    void SetXAxisLabel(QORUnicodeString label);
    void SetYAxisLabel(QORUnicodeString label);
    QORUnicodeString GetXAxisLabel() const { return m_xLabel; }
    QORUnicodeString GetYAxisLabel() const { return m_yLabel; }
    /// Kept for the application; no notch is drawn.
    void SetYAxisNotch(unsigned notch);
    unsigned GetYAxisNotch() const { return m_notch; }

    void BuildAxisGP();
    void BuildTrackGP(unsigned index);
    void BuildAllTrackGP();
    void Redraw();

    void DrawShading(QORRender& render, int inside) override;

private:
    struct Track {
        std::deque<float> values;
        QORRef<QORGraphicPrimitive> primitive;
        QORGraphicAttributeSet attributes;
        QORHistoStyle style = QORHistoBars;
    };

    bool HasTrack(unsigned index) const { return index < kMaxTracks && m_tracks[index]; }
    std::size_t GetCapacity() const;

    QORWeak<QORViewer> m_viewer;
    QORRepPath m_path;
    float m_width = 0;
    float m_height = 0;
    float m_margin = 0;
    QORUnicodeString m_xLabel = "MBytes";
    QORUnicodeString m_yLabel = "time";
    unsigned m_notch = 50;
    std::array<QORRef<QORGraphicPrimitive>, 4> m_axes;  ///< Two lines and two labels.
    std::array<std::optional<Track>, kMaxTracks> m_tracks;
};
