/*
 * Turns a set of `Feature` bits into a linked OpenGL program. The bits choose the sources and
 * become macros placed before them, both stages are compiled, and attribute names are tied to
 * fixed locations before linking. Remarks from the compiler are held back until linking shows
 * whether they matter.
 */
#include "platform/gl/device/Programs.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/gl/device/Shaders.h"
#include "qor/system/QORErrorReport.h"

namespace qor::gl {
namespace {

// `Sketch` and `Layer` are absent because they choose other sources instead of setting a macro.
constexpr std::pair<std::uint32_t, const char*> kFeatureMacros[] = {
    {Feature::Lit, "LIT"},
    {Feature::PerPixel, "PER_PIXEL"},
    {Feature::LocalViewer, "LOCAL_VIEWER"},
    {Feature::PlacedLights, "PLACED_LIGHTS"},
    {Feature::Neon, "NEON"},
    {Feature::Surroundings, "SURROUNDINGS"},
    {Feature::Toon, "TOON"},
    {Feature::Fog, "FOG"},
    {Feature::Clipped, "CLIPPED"},
    {Feature::Dashed, "DASHED"},
    {Feature::ScreenDoor, "SCREEN_DOOR"},
    {Feature::Blended, "BLENDED"},
    {Feature::Textured, "TEXTURED"},
    {Feature::VertexColours, "VERTEX_COLOURS"},
    {Feature::LinearDepth, "LINEAR_DEPTH"},
    {Feature::Peeled, "PEELED"},
    {Feature::Multisampled, "MULTISAMPLED"},
};

// In the order of `Attribute`, as the index becomes the location. `a_axes` is a matrix and takes
// three locations, so it stays last.
constexpr const char* kAttributeNames[] = {"a_position",       "a_normal", "a_colour", "a_texture",
                                           "a_instanceColour", "a_origin", "a_axes"};

// Features that are off are defined too, as 0, because the sources use the macros in `#if` and in
// expressions. `Lit | Lights(2)` gives LIGHTS 2, LIT 1 and 0 for the rest.
std::string Preamble(std::uint32_t features) {
    std::string text = "#version 330 core\n#define LIGHTS " + std::to_string(features >> Feature::kLightCountShift);
    for (const auto& [feature, macro] : kFeatureMacros)
        text += std::string("\n#define ") + macro + (features & feature ? " 1" : " 0");
    return text + '\n';
}

/// Answers the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, GLsizei(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    char remarks[1024] = "";
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return remarks;
}

}  // namespace

void DisableAttributes() {
    for (GLuint attribute = 0; attribute < AttributeCount; ++attribute)
        glDisableVertexAttribArray(attribute);
}

Program::Program(std::uint32_t features) : m_name(glCreateProgram()) {
    const std::string preamble = Preamble(features);
    const Shader& shader = features & Feature::Sketch  ? kSketchShader
                           : features & Feature::Layer ? kLayerShader
                                                       : kModelShader;
    std::string remarks = Attach(m_name, GL_VERTEX_SHADER, {preamble.c_str(), shader.common, shader.vertex});
    remarks += Attach(m_name, GL_FRAGMENT_SHADER, {preamble.c_str(), shader.common, shader.fragment});
    // Locations take effect at the next link, so this has to precede it.
    for (GLuint attribute = 0; attribute < std::size(kAttributeNames); ++attribute)
        glBindAttribLocation(m_name, attribute, kAttributeNames[attribute]);
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes linking fail as well, so one test covers both.
    if (!linked)
        QORReportError("The OpenGL driver refused a shader. " + remarks);
}

}  // namespace qor::gl
