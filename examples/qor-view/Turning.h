#pragma once

class Part;
class QORSurfacicRep;

/// The part's tessellation, as a modeller would deliver it: a face for each stretch of the profile, and the edges.
QORSurfacicRep* Turn(const Part& part);
