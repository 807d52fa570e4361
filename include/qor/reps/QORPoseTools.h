#pragma once

#include "qor/QORExport.h"
#include "qor/maths/QORMathPointf.h"
#include "qor/maths/QORMathVectorf.h"

class QOR3DViewpoint;
class QOR4x4Matrix;

// A quaternion is four floats, (x, y, z, w). A pose is seven: a translation, then a quaternion.

/// `matrix` must be a rigid move. The w that comes out is never negative.
QOR_VIS_API void QOR4x4MatrixToQuaternion(const QOR4x4Matrix& matrix, float* pose);
QOR_VIS_API void QOR4x4MatrixToQuaternion(const QOR4x4Matrix& matrix, QORMathVectorf& translation, float* quaternion);

/// The quaternion is not normalised first.
QOR_VIS_API void QuaternionToQOR4x4Matrix(const float* pose, QOR4x4Matrix& matrix);
QOR_VIS_API void QuaternionToQOR4x4Matrix(const QORMathVectorf& translation, const float* quaternion,
                                          QOR4x4Matrix& matrix);

/// Normalises `quaternion` in place and gives its turn, in radians. A zero one answers 0 and changes nothing.
QOR_VIS_API unsigned char QuaternionToRotation(float* quaternion, QORMathVectorf& axis, float& angle);

/// The centre of the view at the focus distance, also off axis. `target` stays when the view is edge-on.
QOR_VIS_API void GetAssymTarget(const QOR3DViewpoint& viewpoint, QORMathPointf& target);
