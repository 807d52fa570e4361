/*
 * Copies graphic properties between objects that have the matching getters and setters; being
 * templates, the functions need no common base. Line, mesh and point copies are put together from
 * CopyColor and CopyModes, while assemblies have their own copy because their values come with an
 * inheritance.
 */
#pragma once

// What `SetValue` does in the extensions and in the attribute objects alike. A getter of `from` may write nothing, so
// each value starts as the one that `to` has.

#include "qor/contract/QORIAsmGraphicProperties.h"

namespace qor {

template <class From, class To>
void CopyModes(From& from, To& to) {
    to.SetPickMode(from.GetPickMode());
    to.SetShowMode(from.GetShowMode());
}

template <class From, class To>
void CopyColor(From& from, To& to) {
    // White is left only if neither getter writes. If `to` has 10 20 30 and `from` writes nothing,
    // 10 20 30 is set again.
    int red = 255, green = 255, blue = 255;
    to.GetColor(red, green, blue);
    from.GetColor(red, green, blue);
    to.SetColor(red, green, blue);
}

template <class From, class To>
void CopyLineProperties(From& from, To& to) {
    CopyColor(from, to);
    to.SetLineType(from.GetLineType());
    to.SetThickness(from.GetThickness());
    CopyModes(from, to);
}

template <class From, class To>
void CopyMeshProperties(From& from, To& to) {
    CopyColor(from, to);
    to.SetOpacity(from.GetOpacity());
    CopyModes(from, to);
}

template <class From, class To>
void CopyPointProperties(From& from, To& to) {
    CopyColor(from, to);
    to.SetPointType(from.GetPointType());
    CopyModes(from, to);
}

enum class Opacity { Keep, Copy };

template <class To>
void CopyAssemblyProperties(QORIAsmGraphicProperties& from, To& to, Opacity opacity) {
    // Turns a getter's answer into a setter's argument: kNotInherited passes through, and other
    // answers are reduced to 0.
    const auto inheritanceFor = [](int answer) {
        return answer == QORIAsmGraphicProperties::kNotInherited ? answer : 0;
    };
    int red = 255, green = 255, blue = 255, lineType = 1, thickness = 1;
    to.GetColor(red, green, blue);
    to.GetLineType(lineType);
    to.GetThickness(thickness);
    // Must follow the reads from `to`, whose values these getters overwrite where they have one.
    // The inheritance comes from `from` alone; the answers of `to` were dropped.
    const int colorInheritance = inheritanceFor(from.GetColor(red, green, blue));
    const int lineTypeInheritance = inheritanceFor(from.GetLineType(lineType));
    const int thicknessInheritance = inheritanceFor(from.GetThickness(thickness));

    to.SetColor(red, green, blue, colorInheritance);
    // GetOpacity answers no inheritance, so there is none to hand to the setter.
    if (opacity == Opacity::Copy)
        to.SetOpacity(from.GetOpacity());
    to.SetLineType(lineType, lineTypeInheritance);
    to.SetThickness(thickness, thicknessInheritance);
    to.SetShowMode(from.GetShowMode());
    to.SetPickMode(from.GetPickMode());
}

}  // namespace qor
