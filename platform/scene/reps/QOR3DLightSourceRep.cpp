#include "qor/scene/QOR3DLightSourceRep.h"

#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR3DLightSourceRep, QOR3DRep)

QOR3DLightSourceRep::QOR3DLightSourceRep(int type, int mode, const QORMathPointf& position,
                                         const QORMathDirectionf& direction, float angle)
    : m_type(static_cast<Type>(type)),
      m_mode(static_cast<Mode>(mode)),
      m_position(position),
      m_direction(direction),
      m_angle(angle) {
    SetPickMode(QORRepUnpickable);
    SetShowFreeMode(1);
}

void QOR3DLightSourceRep::SetColorParameters(const Color* ambient, const Color* diffuse, const Color* specular) {
    m_ambient = ambient ? *ambient : m_ambient;
    m_diffuse = diffuse ? *diffuse : m_diffuse;
    m_specular = specular ? *specular : m_specular;
}

void QOR3DLightSourceRep::GetColorParameters(Color& ambient, Color& diffuse, Color& specular) const {
    ambient = m_ambient;
    diffuse = m_diffuse;
    specular = m_specular;
}

void QOR3DLightSourceRep::SetLocationParameters(const QORMathPointf& position, const QORMathDirectionf& direction,
                                                float angle) {
    m_position = position;
    m_direction = direction;
    m_angle = angle;
}

void QOR3DLightSourceRep::GetLocationParameters(QORMathPointf& position, QORMathDirectionf& direction,
                                                float& angle) const {
    position = m_position;
    direction = m_direction;
    angle = m_angle;
}

void QOR3DLightSourceRep::DrawShading(QORRender& render, int inside) {
    if (OkToDraw(render, &inside))
        render.DrawLightSource(*this);
}
