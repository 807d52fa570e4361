#pragma once

/// The milliseconds that one raw instanced OpenGL call takes to draw the scene's boxes, lit as a viewer lights them:
/// what no scene graph can undercut. It has a context and a thread of its own. Throws when it cannot draw.
double MeasureFrameFloor(int leafCount, int runs);
