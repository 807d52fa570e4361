#pragma once

#include "qor/maths/QORMathDirectionf.h"
#include "qor/scene/QOR3DRep.h"

/// Lights the viewpoint that it is added to. It takes no room and cannot be picked. A copy has the same light.
class QOR_PLATFORM_API QOR3DLightSourceRep : public QOR3DRep {
    QOR_DECLARE_CLASS(QOR3DLightSourceRep)

public:
    enum Type : int { Directional = 0, Point = 1, Spot = 2 };
    /// Whether position and direction are in the camera's axes (x right, y up, z to the observer) or in the model's.
    enum Mode : int { FixedToViewer = 0, FixedToModel = 1 };

    /// Red, green, blue and alpha, in 0..1.
    struct Color {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 1;

        bool operator==(const Color&) const = default;
    };

    /// `direction` points TOWARDS the light. `angle` is half the opening of a spot, in degrees.
    explicit QOR3DLightSourceRep(int type = Directional, int mode = FixedToViewer,
                                 const QORMathPointf& position = QORMathOf,
                                 const QORMathDirectionf& direction = {0, 0, 1}, float angle = 180);

    Type GetType() const { return m_type; }
    Mode GetMode() const { return m_mode; }

    /// A null colour is left as it is.
    void SetColorParameters(const Color* ambient, const Color* diffuse, const Color* specular);
    void GetColorParameters(Color& ambient, Color& diffuse, Color& specular) const;
    const Color& GetAmbient() const { return m_ambient; }
    const Color& GetDiffuse() const { return m_diffuse; }
    const Color& GetSpecular() const { return m_specular; }

    void SetLocationParameters(const QORMathPointf& position, const QORMathDirectionf& direction, float angle = 180);
    void GetLocationParameters(QORMathPointf& position, QORMathDirectionf& direction, float& angle) const;
    const QORMathPointf& GetPosition() const { return m_position; }
    const QORMathDirectionf& GetDirection() const { return m_direction; }
    float GetAngle() const { return m_angle; }

    void DrawShading(QORRender& render, int inside) override;

protected:
    /// Unbounded, so that no filter drops a light whose bag lies out of view.
    QORExtent ComputeExtent() const override { return QORExtent::Unbounded(); }

private:
    Type m_type;
    Mode m_mode;
    QORMathPointf m_position;
    QORMathDirectionf m_direction;
    float m_angle;
    Color m_ambient;
    Color m_diffuse{1, 1, 1};
    Color m_specular{1, 1, 1};
};
