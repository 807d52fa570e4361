/*
 * Keeps a hat's three indices as the translation of the event's model matrix, in the order
 * left-right, back-front, twist; setting them leaves the rest of the matrix alone.
 */
#include "qor/devices/QORPositionEvent.h"

QOR_IMPLEMENT_CLASS(QORPositionEvent, QORDeviceEvent)
QOR_IMPLEMENT_CLASS(QORTopHatEvent, QORPositionEvent)

void QORTopHatEvent::GetIndexTriplet(float& leftRight, float& backFront, float& twist) const {
    leftRight = GetLeftRightIndex();
    backFront = GetBackFrontIndex();
    twist = GetTwistIndex();
}

void QORTopHatEvent::SetIndexTriplet(float leftRight, float backFront, float twist) {
    QOR4x4Matrix matrix = GetModelMatrix();
    matrix.SetTranslation({leftRight, backFront, twist});
    SetModelMatrix(matrix);
}
