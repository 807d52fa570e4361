#pragma once

#include "qor/input/QORTimeStampedEvent.h"

class QORVizDuration;

/// What a graphic window publishes as `GRAPHICWINDOW_UPDATE`.
class QOR_PLATFORM_API QORUpdateEvent : public QORTimeStampedEvent {
    QOR_DECLARE_CLASS(QORUpdateEvent)

public:
    /// Both draw-job words of an update that no frame caused.
    static constexpr int kNoDrawJob = -1;

    explicit QORUpdateEvent(int drawJob = kNoDrawJob, int frameNumber = kNoDrawJob)
        : m_drawJob(drawJob), m_frameNumber(frameNumber) {}

    /// The first draw-job word: how many jobs the scheduler has begun.
    int GetDrawJob() const { return m_drawJob; }
    /// The second draw-job word: how many frames the window has made.
    int GetFrameNumber() const { return m_frameNumber; }

private:
    int m_drawJob;
    int m_frameNumber;
};

/// What a graphic window publishes as `GRAPHICWINDOW_SWAP`: what the frame cost.
class QOR_PLATFORM_API QORSwapEvent : public QORTimeStampedEvent {
    QOR_DECLARE_CLASS(QORSwapEvent)

public:
    explicit QORSwapEvent(QORVizDuration* duration = nullptr) : m_duration(duration) {}

    /// Counted from 0, null past the end. The record belongs to the window.
    QORVizDuration* GetDuration(int index) const { return index == 0 ? m_duration : nullptr; }

private:
    QORVizDuration* m_duration;
};
