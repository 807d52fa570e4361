#pragma once

namespace qor::gl {

/// GLSL sources. Each stage is compiled after one macro for each `Feature`, and `common`.
struct Shader {
    const char* common;
    const char* vertex;
    const char* fragment;
};

/// Instances of meshes, in eye space.
extern const Shader kModelShader;
/// Triangles in pixels.
extern const Shader kSketchShader;
/// One triangle over the whole viewport, in the colours of a texture of the same size.
extern const Shader kLayerShader;

}  // namespace qor::gl
