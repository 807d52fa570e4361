#pragma once

class QORSupport;

/// What a support draws of its own, around the reps.
namespace qor::gl {

class Render;
class Sketch;
struct View;

/// Adds nothing for a background of one colour.
void SketchBackground(const QORSupport& support, Sketch& sketch);
void SketchScalePlane(const QORSupport& support, Sketch& sketch);
void GatherGrid(const View& view, Render& render);

}  // namespace qor::gl
