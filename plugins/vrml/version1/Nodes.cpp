// The node types of VRML 1.0 and their fields.

#include "plugins/vrml/common/Grammar.h"

namespace qor::vrml {

namespace {

// Shared by both binding nodes. Bind in Load.cpp goes by the beginnings PER_ and PER_VERTEX and
// the ending _INDEXED, so a word added here has to follow that pattern to be understood there.
constexpr const char* kBinding =
    "SFEnum value:DEFAULT,OVERALL,PER_PART,PER_PART_INDEXED,PER_FACE,PER_FACE_INDEXED,PER_VERTEX,PER_VERTEX_INDEXED";

// A row has the type, its fields as pairs of type and name, and for some types a note on what is
// not read. The words allowed in an enum or bit mask follow a colon, joined by commas without
// spaces, as spaces part the fields. A bare "children" stands for the nodes inside. Neighbouring
// literals are joined as they are, so one that goes on in the next line must end in a space, or
// "emissiveColor" and "MFFloat" would become one word. Load.cpp looks fields up by these names as
// plain text, so a renaming must be made in both places.
const Grammar::Row kRows[] = {
    {"AsciiText", "MFString string SFFloat spacing SFEnum justification:LEFT,CENTER,RIGHT MFFloat width",
     "text is not read"},
    // A cone has no top; the bit is allowed all the same, and has no effect.
    {"Cone", "SFBitMask parts:SIDES,BOTTOM,TOP,ALL SFFloat bottomRadius SFFloat height"},
    {"Coordinate3", "MFVec3f point"},
    {"Cube", "SFFloat width SFFloat height SFFloat depth"},
    {"Cylinder", "SFBitMask parts:SIDES,TOP,BOTTOM,ALL SFFloat radius SFFloat height"},
    {"DirectionalLight", "SFBool on SFFloat intensity SFColor color SFVec3f direction", "lights are not read"},
    {"FontStyle", "SFFloat size SFEnum family:SERIF,SANS,TYPEWRITER SFBitMask style:NONE,BOLD,ITALIC"},
    {"Group", "children"},
    {"IndexedFaceSet", "MFLong coordIndex MFLong materialIndex MFLong normalIndex MFLong textureCoordIndex"},
    {"IndexedLineSet", "MFLong coordIndex MFLong materialIndex MFLong normalIndex MFLong textureCoordIndex"},
    {"Info", "SFString string"},
    {"LOD", "MFFloat range SFVec3f center children"},
    {"Material",
     "MFColor ambientColor MFColor diffuseColor MFColor specularColor MFColor emissiveColor "
     "MFFloat shininess MFFloat transparency"},
    {"MaterialBinding", kBinding},
    {"MatrixTransform", "SFMatrix matrix"},
    {"Normal", "MFVec3f vector"},
    {"NormalBinding", kBinding},
    {"OrthographicCamera", "SFVec3f position SFRotation orientation SFFloat focalDistance SFFloat height"},
    {"PerspectiveCamera", "SFVec3f position SFRotation orientation SFFloat focalDistance SFFloat heightAngle"},
    {"PointLight", "SFBool on SFFloat intensity SFColor color SFVec3f location", "lights are not read"},
    {"PointSet", "SFLong startIndex SFLong numPoints"},
    {"Rotation", "SFRotation rotation"},
    {"Scale", "SFVec3f scaleFactor"},
    {"Separator", "SFEnum renderCulling:ON,OFF,AUTO children"},
    {"ShapeHints",
     "SFEnum vertexOrdering:UNKNOWN_ORDERING,CLOCKWISE,COUNTERCLOCKWISE "
     "SFEnum shapeType:UNKNOWN_SHAPE_TYPE,SOLID SFEnum faceType:UNKNOWN_FACE_TYPE,CONVEX SFFloat creaseAngle"},
    {"Sphere", "SFFloat radius"},
    {"SpotLight",
     "SFBool on SFFloat intensity SFColor color SFVec3f location SFVec3f direction SFFloat dropOffRate "
     "SFFloat cutOffAngle",
     "lights are not read"},
    {"Switch", "SFLong whichChild children"},
    {"Texture2", "SFString filename SFImage image SFEnum wrapS:REPEAT,CLAMP SFEnum wrapT:REPEAT,CLAMP",
     "textures are not read"},
    {"Texture2Transform", "SFVec2f translation SFFloat rotation SFVec2f scaleFactor SFVec2f center"},
    {"TextureCoordinate2", "MFVec2f point"},
    {"Transform",
     "SFVec3f translation SFRotation rotation SFVec3f scaleFactor SFRotation scaleOrientation "
     "SFVec3f center"},
    {"TransformSeparator", "children"},
    {"Translation", "SFVec3f translation"},
    {"WWWAnchor", "SFString name SFString description SFEnum map:NONE,POINT children"},
    {"WWWInline", "SFString name SFVec3f bboxSize SFVec3f bboxCenter", "other files are not read"},
};

}  // namespace

// Built on the first call and then shared by all callers, who get a reference that stays good
// until the program ends. The language guarantees that it is built once even if threads call at
// the same time.
const Grammar& BuiltInNodes() {
    static const Grammar grammar(1, kRows);
    return grammar;
}

}  // namespace qor::vrml
