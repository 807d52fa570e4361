/*
 * Remembers the engine constructed last, so that it can be reached without being passed around,
 * and holds its stereo settings.
 */
#include "qor/scene/QORClusterEngine.h"

namespace {

QORClusterEngine* theEngine = nullptr;

}  // namespace

QORClusterEngine::QORClusterEngine() {
    theEngine = this;
}

QORClusterEngine::~QORClusterEngine() {
    // An older engine that is destroyed must not unregister a newer one.
    if (theEngine == this)
        theEngine = nullptr;
}

QORClusterEngine* QORClusterEngine::GetClusterEngine() {
    return theEngine;
}

void QORClusterEngine::SetClusterStereoMode(int mode, float eyeDistance) {
    m_stereoMode = mode;
    m_eyeDistance = eyeDistance;
}

void QORClusterEngine::GetClusterStereoMode(int& mode, float& eyeDistance) const {
    mode = m_stereoMode;
    eyeDistance = m_eyeDistance;
}
