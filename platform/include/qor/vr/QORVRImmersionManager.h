#pragma once

/// What an immersive viewer remembers for its user. The host owns it and gives it to a QORViz3DViewer.
class QORVRImmersionManager {
public:
    /// The distance between the eyes that the user chose last, in millimetres.
    float GetLastSetImmersionIPD() const { return m_eyeDistance; }
    void SetLastSetImmersionIPD(float eyeDistance) { m_eyeDistance = eyeDistance; }

private:
    float m_eyeDistance = 65.0f;
};
