// The node types of VRML 2.0 and their fields. Events are sent while a world runs, and are no part of a file.

#include "plugins/vrml/common/Grammar.h"

namespace qor::vrml {

namespace {

// A row gives a node type, its fields as pairs of a type and a name parted by spaces, and for some
// a remark on what is not read. The language joins a string broken over lines with nothing in
// between, so each part but the last has to end in a space: without it, `bboxCenter` and `SFVec3f`
// in the Anchor row would run together into one word, and the pairs would be out of step. The
// names have to match, letter for letter, what Load.cpp asks of a node, such as `whichChoice` or
// `bottomRadius`.
const Grammar::Row kRows[] = {
    {"Anchor",
     "MFNode children SFString description MFString parameter MFString url SFVec3f bboxCenter "
     "SFVec3f bboxSize"},
    {"Appearance", "SFNode material SFNode texture SFNode textureTransform"},
    {"AudioClip", "SFString description SFBool loop SFFloat pitch SFTime startTime SFTime stopTime MFString url"},
    {"Background",
     "MFFloat groundAngle MFColor groundColor MFString backUrl MFString bottomUrl MFString frontUrl "
     "MFString leftUrl MFString rightUrl MFString topUrl MFFloat skyAngle MFColor skyColor"},
    {"Billboard", "SFVec3f axisOfRotation MFNode children SFVec3f bboxCenter SFVec3f bboxSize"},
    {"Box", "SFVec3f size"},
    {"Collision", "MFNode children SFBool collide SFVec3f bboxCenter SFVec3f bboxSize SFNode proxy"},
    {"Color", "MFColor color"},
    {"ColorInterpolator", "MFFloat key MFColor keyValue"},
    {"Cone", "SFFloat bottomRadius SFFloat height SFBool side SFBool bottom"},
    {"Coordinate", "MFVec3f point"},
    {"CoordinateInterpolator", "MFFloat key MFVec3f keyValue"},
    {"Cylinder", "SFBool bottom SFFloat height SFFloat radius SFBool side SFBool top"},
    {"CylinderSensor",
     "SFBool autoOffset SFFloat diskAngle SFBool enabled SFFloat maxAngle SFFloat minAngle "
     "SFFloat offset"},
    {"DirectionalLight", "SFFloat ambientIntensity SFColor color SFVec3f direction SFFloat intensity SFBool on",
     "lights are not read"},
    {"ElevationGrid",
     "SFNode color SFNode normal SFNode texCoord MFFloat height SFBool ccw SFBool colorPerVertex SFFloat creaseAngle "
     "SFBool normalPerVertex SFBool solid SFInt32 xDimension SFFloat xSpacing SFInt32 zDimension SFFloat zSpacing",
     "elevation grids are not read"},
    {"Extrusion",
     "SFBool beginCap SFBool ccw SFBool convex SFFloat creaseAngle MFVec2f crossSection SFBool endCap "
     "MFRotation orientation MFVec2f scale SFBool solid MFVec3f spine",
     "extrusions are not read"},
    {"Fog", "SFColor color SFString fogType SFFloat visibilityRange"},
    {"FontStyle",
     "MFString family SFBool horizontal MFString justify SFString language SFBool leftToRight "
     "SFFloat size SFFloat spacing SFString style SFBool topToBottom"},
    {"Group", "MFNode children SFVec3f bboxCenter SFVec3f bboxSize"},
    {"ImageTexture", "MFString url SFBool repeatS SFBool repeatT", "textures are not read"},
    {"IndexedFaceSet",
     "SFNode color SFNode coord SFNode normal SFNode texCoord SFBool ccw MFInt32 colorIndex "
     "SFBool colorPerVertex SFBool convex MFInt32 coordIndex SFFloat creaseAngle MFInt32 normalIndex "
     "SFBool normalPerVertex SFBool solid MFInt32 texCoordIndex"},
    {"IndexedLineSet", "SFNode color SFNode coord MFInt32 colorIndex SFBool colorPerVertex MFInt32 coordIndex"},
    {"Inline", "MFString url SFVec3f bboxCenter SFVec3f bboxSize", "other files are not read"},
    {"LOD", "MFNode level SFVec3f center MFFloat range"},
    {"Material",
     "SFFloat ambientIntensity SFColor diffuseColor SFColor emissiveColor SFFloat shininess "
     "SFColor specularColor SFFloat transparency"},
    {"MovieTexture",
     "SFBool loop SFFloat speed SFTime startTime SFTime stopTime MFString url SFBool repeatS "
     "SFBool repeatT",
     "textures are not read"},
    {"NavigationInfo", "MFFloat avatarSize SFBool headlight SFFloat speed MFString type SFFloat visibilityLimit"},
    {"Normal", "MFVec3f vector"},
    {"NormalInterpolator", "MFFloat key MFVec3f keyValue"},
    {"OrientationInterpolator", "MFFloat key MFRotation keyValue"},
    {"PixelTexture", "SFImage image SFBool repeatS SFBool repeatT", "textures are not read"},
    {"PlaneSensor", "SFBool autoOffset SFBool enabled SFVec2f maxPosition SFVec2f minPosition SFVec3f offset"},
    {"PointLight",
     "SFFloat ambientIntensity SFVec3f attenuation SFColor color SFFloat intensity SFVec3f location "
     "SFBool on SFFloat radius",
     "lights are not read"},
    {"PointSet", "SFNode color SFNode coord"},
    {"PositionInterpolator", "MFFloat key MFVec3f keyValue"},
    {"ProximitySensor", "SFVec3f center SFVec3f size SFBool enabled"},
    {"ScalarInterpolator", "MFFloat key MFFloat keyValue"},
    {"Script", "MFString url SFBool directOutput SFBool mustEvaluate"},
    {"Shape", "SFNode appearance SFNode geometry"},
    {"Sound",
     "SFVec3f direction SFFloat intensity SFVec3f location SFFloat maxBack SFFloat maxFront SFFloat minBack "
     "SFFloat minFront SFFloat priority SFNode source SFBool spatialize"},
    {"Sphere", "SFFloat radius"},
    {"SphereSensor", "SFBool autoOffset SFBool enabled SFRotation offset"},
    {"SpotLight",
     "SFFloat ambientIntensity SFVec3f attenuation SFFloat beamWidth SFColor color SFFloat cutOffAngle "
     "SFVec3f direction SFFloat intensity SFVec3f location SFBool on SFFloat radius",
     "lights are not read"},
    {"Switch", "MFNode choice SFInt32 whichChoice"},
    {"Text", "MFString string SFNode fontStyle MFFloat length SFFloat maxExtent", "text is not read"},
    {"TextureCoordinate", "MFVec2f point"},
    {"TextureTransform", "SFVec2f center SFFloat rotation SFVec2f scale SFVec2f translation"},
    {"TimeSensor", "SFTime cycleInterval SFBool enabled SFBool loop SFTime startTime SFTime stopTime"},
    {"TouchSensor", "SFBool enabled"},
    {"Transform",
     "SFVec3f center MFNode children SFRotation rotation SFVec3f scale SFRotation scaleOrientation "
     "SFVec3f translation SFVec3f bboxCenter SFVec3f bboxSize"},
    {"Viewpoint", "SFFloat fieldOfView SFBool jump SFRotation orientation SFVec3f position SFString description"},
    {"VisibilitySensor", "SFVec3f center SFBool enabled SFVec3f size"},
    {"WorldInfo", "MFString info SFString title"},
};

}  // namespace

// A row does not by itself make a type visible: Load.cpp has a branch for each type that it turns
// into a piece, and gives an empty piece for others, such as TimeSensor. Reading a further type
// therefore takes a branch there as well as a row here, and a remark that it is not read would
// have to go. Defaults are not in the rows either; they stand where a field is asked for, as the
// height of 2 for a Cylinder does. An SF field holds one value and an MF field a list: `size` of a
// Box is one vector, `point` of a Coordinate any number.
const Grammar& BuiltInNodes() {
    // Built from the rows at the first call and only once, even if several threads arrive
    // together; later calls go straight to the return. The rows are constants that last as long as
    // the program, so they are still there for whatever the grammar may refer to. The array takes
    // its length from its rows, so a new one needs no count changed.
    static const Grammar grammar(2, kRows);
    // Callers share this one object, which is why it is handed out as const; the reference holds
    // until the statics are destroyed at exit.
    return grammar;
}

}  // namespace qor::vrml
