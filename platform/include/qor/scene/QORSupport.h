#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "qor/QORExport.h"
#include "qor/maths/QORMathPlane.h"
#include "qor/maths/QORMathVectorf.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORProjection.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/scene/QORVizDuration.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class QOR3DLightSourceRep;
class QOR3DViewpoint;
class QORFont;
class QORGraphicMaterial;
class QORPixelImage;
class QORRender;
class QORViewer;
class QORViewpoint;
class QORVisInfiniteEnvironment;
class QORVizDisplayContext;
class QORVizViewer;

namespace qor {
class Canvas;
}

/// Keeps the side that its normal points to.
struct QORHalfSpace {
    QORMathPoint point;
    QORMathVector normal;  ///< Unit.

    /// The distance from the plane, negative on the side that is cut away.
    double Side(const QORMathPoint& at) const { return Dot(at - point, normal); }
};

/// Sixteen dots, lowest bit first, each `repeat` pixels long.
struct QORLineType {
    std::uint16_t pattern = 0xFFFF;
    std::uint16_t repeat = 1;
};

/// By line type; 0 and 1 are solid.
using QORLinetypeTable = std::array<QORLineType, 64>;

/// A sheet of known size, centred in the picture, against which the model can be measured. Lengths are millimetres on
/// the display at scale 1.
struct QORScalePlane {
    float scale = 1.f;
    float width = 200.f;
    float height = 100.f;
    bool shown = true;
    float cellWidth = 10.f;
    float cellHeight = 10.f;
};

/// Everything that decides how a support draws, save its size and its viewpoints.
struct QOR_PLATFORM_API QORDisplayState {
    struct Shadows {
        int mode = 0;
        int mapSize = 512;
        float offsetFactor = 0.f;
        float offsetUnits = 0.f;
    };

    static QORLinetypeTable DefaultLineTypes();

    unsigned viewMode = QORViewMode::Shading | QORViewMode::Edges;
    std::array<float, 3> background{0.2f, 0.2f, 0.4f};
    std::array<float, 3> ambient{0.5f, 0.5f, 0.5f};
    QORColorMap colorMap;
    QORLinetypeTable lineTypes = DefaultLineTypes();
    std::vector<QORHalfSpace> clippingPlanes;
    std::vector<QORHalfSpace> cullingBox;
    std::optional<QORMathPlane> plane2D;
    std::optional<QORMathPlane> grid;
    std::optional<QORScalePlane> scalePlane;
    std::optional<QORPixelRect> fullScreen;
    Shadows shadows;
    QORVizDisplayContext* displayContext = nullptr;
    float mmInSupportUnit = 96.f / 25.4f;
    float ratioWH = 1.f;
    float cullingPrecision = 0.f;
    float lodPrecision = 0.5f;
    float eyeDistance = 0.f;
    int clippingMode = 0;
    int gradientStyle = 0;
    int transparencyMode = 1;
    int polygonDrawingMode = 0;
    int logicalOperation = 0;
    int stereoMode = 0;
    int renderDrawMode = 0;
    int multiThreadCullingMode = 0;
    bool graduatedBackground = false;
    bool fog = false;
    bool antiAliasing = false;
    bool localViewer = false;
    bool lightingDisabled = false;
    bool mirror = false;
    bool mode2D = false;
    bool timer = false;
    bool multiTexture = false;
    bool pBuffer = true;
    bool advancedDrawing = false;
};

/// A surface on which viewpoints are drawn. Making one is cheap: it needs no window, and gets its framebuffer with its
/// first frame. Setters only store; the next frame shows the change.
class QOR_PLATFORM_API QORSupport : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORSupport)

public:
    static constexpr int kMaxClippingPlanes = 6;

    enum Placement : int { Behind = 0, InFront = 1 };
    enum TransparencyMode : int { ScreenDoor = 0, Blended = 1 };
    enum PolygonDrawingMode : int { Filled = 0, Lines = 1, Points = 2 };
    enum LogicalOperation : int { Copy = 0, Clear = 1 };  ///< `Clear` makes every covered pixel black.
    enum GradientStyle : int { LighterBelow = 0, LighterAbove = 1 };

    /// `nativeParent` is never followed.
    explicit QORSupport(int width = 1, int height = 1, void* nativeParent = nullptr);
    QORSupport(const QORSupport&) = delete;
    QORSupport& operator=(const QORSupport&) = delete;
    ~QORSupport() override;

    // Viewpoints

    /// Keeps a reference; a viewpoint that dies all the same leaves by itself. `placement` orders those of one
    /// priority, and adding one again only moves it.
    void AddViewpoint(QORViewpoint* viewpoint, int placement = InFront);
    void RemoveViewpoint(QORViewpoint* viewpoint);
    /// In drawing order: the last one is in front.
    std::vector<QORViewpoint*> GetViewpoints() const;
    list<QORViewpoint> GetListOfViewpoint() const;

    /// What the viewpoints on this support answer to the same questions. Null here; a window knows.
    virtual QORViewer* GetViewer() const { return nullptr; }
    virtual QORVizViewer* GetVizViewer() const { return nullptr; }

    // Frames

    /// Draws a frame now. Where there is no OpenGL, the first try says so on the error stream and nothing is drawn.
    virtual void Draw();
    /// Draws only the furtive reps anew, over the rest of the last frame; or a whole frame, when the size, a camera
    /// or the highlights have changed since.
    void DrawFurtive();
    /// Draws a frame of that one viewpoint, which need not be on this support; over the last frame unless `clear`.
    void DrawSceneDirectly(QORViewpoint& viewpoint, int clear = 1);
    /// Walks the ordinary reps of the viewpoints with another render; no pixel changes.
    void DrawWithRender(QORRender& render, const list<QORViewpoint>& viewpoints);
    void DrawWithRender(const list<QORViewpoint>& viewpoints, QORRender& render) { DrawWithRender(render, viewpoints); }
    /// Gives back the framebuffer and what else is kept from frame to frame.
    void ResetDL(const list<QORViewpoint>& viewpoints);

    /// An RGBA copy of the frame, which the caller releases; x and y count from the bottom left, and the rectangle is
    /// cut to the support. Null when that leaves nothing, or nothing can be drawn.
    QORPixelImage* GrabPixelImage();
    QORPixelImage* GrabPixelImage(int x, int y, int width, int height);
    /// Bottom row first; empty when nothing can be drawn.
    std::vector<QORRgba> ReadFrameBuffer();
    /// The depths of the opaque faces of the 3D viewpoints, bottom row first: linear from 0 on the near to 1 on the far
    /// plane; exactly 1 where there is nothing.
    std::vector<float> ReadZBuffer();
    /// Negative when no off-screen picture of that size can be made.
    int GivePBuffer(int width, int height) const;

    /// The last frame's, with one child for each pass.
    const QORVizDuration& GetLastDuration() const { return m_lastDuration; }
    static std::span<const QORPass> GetPassContainer();
    /// On, a frame waits for the driver after each pass, so that its durations are the true ones.
    void SetTimerUse(int on) { m_state.timer = on != 0; }
    int GetTimerUse() const { return m_state.timer; }

    // Measures

    /// Resizes no window. Sides below 1 become 1, and the viewport becomes the whole support.
    virtual void SetWidthAndHeight(float width, float height);
    void GetWidthAndHeight(float& width, float& height) const;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    /// The pixels that frames may change, from the bottom left.
    void SetViewport(int x, int y, int width, int height) { m_viewport = {x, y, width, height}; }
    void GetViewport(int& x, int& y, int& width, int& height) const;
    /// Pixels in a millimetre. Values that are not positive are ignored, here and in the ratio.
    void SetMMInSupportUnit(float pixels);
    float GetMMInSupportUnit() const { return m_state.mmInSupportUnit; }
    void SetRatioWH(float ratio);
    float GetRatioWH() const { return m_state.ratioWH; }
    QORSupportMetrics GetMetrics() const;
    void SetFullScreenParameter(int x, int y, int width, int height) { m_state.fullScreen = {x, y, width, height}; }
    /// Answers 0, and leaves its arguments alone, when there are none.
    int GetFullScreenParameter(int& x, int& y, int& width, int& height) const;

    /// Null on a machine without fonts.
    const QORFont* GetCharacterFont() const;
    /// See `QORFont`; 0 when there is no font.
    int GetFontIndex(float pixelHeight) const;

    // Look

    const QORDisplayState& GetDisplayState() const { return m_state; }
    /// Takes over the whole look of `other`, with its material, environment and shadowing lights.
    void CopyDisplayState(const QORSupport& other);

    /// `mask` holds bits of `QORViewMode`.
    void SetViewMode(unsigned mask, int on) {
        m_state.viewMode = on ? m_state.viewMode | mask : m_state.viewMode & ~mask;
    }
    int ViewMode(unsigned mask) const { return int(m_state.viewMode & mask); }
    int GetViewMode() const { return int(m_state.viewMode); }

    /// Components are clamped to the range 0 to 1.
    void SetBackgroundColor(float red, float green, float blue);
    void GetBackgroundColor(float& red, float& green, float& blue) const;
    void SetGraduatedBackground(int on) { m_state.graduatedBackground = on != 0; }
    int IsBackgroundGraduated() const { return m_state.graduatedBackground; }
    void SetGradientStyle(int style) { m_state.gradientStyle = style; }
    void SetGlobalAmbientLight(float red, float green, float blue);
    void GetGlobalAmbientLight(float& red, float& green, float& blue) const;
    /// The material of the surroundings, null for none: a `QORNeonMap` is mirrored in every face. Keeps a reference.
    void SetGraphicMaterial(QORGraphicMaterial* material);
    QORGraphicMaterial* GetGraphicMaterial() const { return m_material; }
    /// Keeps a reference; null for none.
    void SetInfiniteEnvironment(QORVisInfiniteEnvironment* environment);
    QORVisInfiniteEnvironment* GetInfiniteEnvironment() const;

    QORColorMap& GetColorMap() { return m_state.colorMap; }
    const QORColorMap& GetColorMap() const { return m_state.colorMap; }
    void SetLinetypeTable(const QORLinetypeTable& table) { m_state.lineTypes = table; }
    const QORLinetypeTable& GetLinetypeTable() const { return m_state.lineTypes; }

    /// The width of lines by their thickness index: on a display of 96 dots an inch, that many pixels.
    static float GetMMThickness(int index) { return float(index < 1 ? 1 : index) * 25.4f / 96.f; }
    int GetPixelThickness(int index) const;

    void SetFogMode(int on) { m_state.fog = on != 0; }
    int IsFogOn() const { return m_state.fog; }
    void SetTransparencyMode(int mode) { m_state.transparencyMode = mode; }
    int GetTransparencyMode() const { return m_state.transparencyMode; }
    void SetAntiAliasingMode(int on) { m_state.antiAliasing = on != 0; }
    int GetAntiAliasingMode() const { return m_state.antiAliasing; }
    void SetPolygonDrawingMode(int mode) { m_state.polygonDrawingMode = mode; }
    int GetPolygonDrawingMode() const { return m_state.polygonDrawingMode; }
    void SetLogicalOperation(int operation) { m_state.logicalOperation = operation; }
    int GetLogicalOperation() const { return m_state.logicalOperation; }
    /// On, reflections are worked out for the eye where it is; off, as if it were infinitely far away.
    void SetLightViewerMode(int on) { m_state.localViewer = on != 0; }
    int GetLightViewerMode() const { return m_state.localViewer; }
    void SetLightingDisabled(int disabled) { m_state.lightingDisabled = disabled != 0; }
    int IsLightingDisabled() const { return m_state.lightingDisabled; }
    /// Swaps left and right.
    void SetMirrorMode(int on) { m_state.mirror = on != 0; }
    int GetMirrorMode() const { return m_state.mirror; }
    /// 3D reps fewer pixels across than this are not drawn; 0 at first.
    void SetCullingPrecision(float pixels) { m_state.cullingPrecision = pixels; }
    float GetCullingPrecision() const { return m_state.cullingPrecision; }
    /// By how many pixels a level of detail may stray from the true shape.
    void SetLODPrecision(float pixels) { m_state.lodPrecision = pixels; }
    float GetLODPrecision() const { return m_state.lodPrecision; }

    /// A grid through the origin of the model, in every 3D viewpoint of the model layer.
    void ActivateGridPlane(int on, const QORMathVectorf& normal, const QORMathVectorf& xAxis);
    int IsGridPlaneActivated() const { return m_state.grid.has_value(); }
    void ActivateScalePlane(int on, float scale, float width, float height, int show, float cellWidth,
                            float cellHeight);
    int IsScalePlaneActivated() const { return m_state.scalePlane.has_value(); }

    // Cutting. Planes come as three floats for each point and normal, and keep the side that the normal points to.

    /// REPLACES the planes, keeping `kMaxClippingPlanes` at most; mode 0 clears them.
    void AddClippingPlane(int mode, const float* points, const float* normals, int count);
    void RemoveClippingPlane() { AddClippingPlane(0, nullptr, nullptr, 0); }
    /// Answers the mode and always sets `count`. The arrays, unless null, have room for `kMaxClippingPlanes` planes.
    int IsClipped(float* points, float* normals, int& count) const;
    /// 3D reps that lie wholly outside one of these planes, six at most, are not drawn.
    void AddCullingBox(int count, const float* points, const float* normals);
    void RemoveCullingBox() { m_state.cullingBox.clear(); }
    /// Answers the number of planes.
    int GetCullingBox(float* points, float* normals) const;
    /// In 2D mode the user works on a plane, and what lies above that plane is cut away.
    void Set2DMode(int on) { m_state.mode2D = on != 0; }
    int Get2DMode() const { return m_state.mode2D; }
    void Set2DModePlane(const QORMathPlane& plane);
    /// Answers 0, and leaves `plane` alone, when there is none.
    int Get2DModePlane(QORMathPlane& plane) const;
    /// All that cuts the ordinary reps of 3D viewpoints now: the clipping planes and the plane of the 2D mode.
    std::vector<QORHalfSpace> GetCuttingPlanes() const;

    // Kept for the host, and for hardware that the platform does not drive; these change no pixel.

    void SetStereoMode(int mode, float eyeDistance);
    void GetStereoMode(int& mode, float& eyeDistance) const;
    /// An opaque key, never followed.
    void SetDisplayContext(QORVizDisplayContext* context) { m_state.displayContext = context; }
    QORVizDisplayContext* GetDisplayContext() const { return m_state.displayContext; }
    /// From 0 to 20, clamped.
    void SetMultiThreadCullingMode(int mode);
    int GetMultiThreadCullingMode() const { return m_state.multiThreadCullingMode; }
    /// Off, `GivePBuffer` refuses.
    void SetPBufferActivation(int on) { m_state.pBuffer = on != 0; }
    int GetPBufferActivation() const { return m_state.pBuffer; }
    void SetMultiTextureMode(int on) { m_state.multiTexture = on != 0; }
    int GetMultiTextureMode() const { return m_state.multiTexture; }
    void SetAdvancedDrawingCapabilities(int on) { m_state.advancedDrawing = on != 0; }
    int GetAdvancedDrawingCapabilities() const { return m_state.advancedDrawing; }
    void SetRenderDrawMode(int mode) { m_state.renderDrawMode = mode; }
    int GetRenderDrawMode() const { return m_state.renderDrawMode; }
    void SetShadows(const QORDisplayState::Shadows& shadows) { m_state.shadows = shadows; }
    const QORDisplayState::Shadows& GetShadows() const { return m_state.shadows; }
    /// Not owned and never followed.
    void SetShadowingLights(std::vector<QOR3DLightSourceRep*> lights) { m_shadowingLights = std::move(lights); }
    const std::vector<QOR3DLightSourceRep*>& GetShadowingLights() const { return m_shadowingLights; }

protected:
    /// Whether a frame of the present size has been drawn.
    bool HasFrame() const;
    /// Comes before pixels are read. Here it draws the first frame, or one of the new size; a window also draws the
    /// frame that it has been asked for.
    virtual void PrepareToRead();
    /// The camera of a viewpoint, its place in the picture or its space has changed: a window asks for a frame.
    virtual void OnViewpointChanged(QORViewpoint& /*viewpoint*/) {}
    /// `IsAnimated` of the viewpoint has changed.
    virtual void OnViewpointAnimation(QORViewpoint& /*viewpoint*/) {}
    /// The viewpoint has left this support. It may be dying, though it is still whole.
    virtual void OnViewpointRemoved(QORViewpoint& /*viewpoint*/) {}

private:
    friend class QORViewpoint;

    bool Forget(QORViewpoint& viewpoint);
    bool MakeFrameReadable();
    qor::Canvas* GetCanvas();

    QORDisplayState m_state;
    std::vector<QORViewpoint*> m_viewpoints;
    std::vector<QOR3DLightSourceRep*> m_shadowingLights;
    QORGraphicMaterial* m_material = nullptr;
    QORRef<QORVisInfiniteEnvironment> m_environment;
    std::unique_ptr<qor::Canvas> m_canvas;
    QORVizDuration m_lastDuration;
    QORPixelRect m_viewport;
    int m_width = 1;
    int m_height = 1;
    bool m_sceneChanged = true;  ///< Since the last whole frame.
    bool m_drawnDirectly = false;
};

/// A support of the image's size whose `Draw` puts the viewpoints that `support` has now, in its look, into `image`.
/// The caller releases it. Null for an empty image.
QOR_PLATFORM_API QORSupport* createSupport(QORSupport& support, QORPixelImage& image, void* nativeParent = nullptr);

/// A support of the same size and look whose `Draw` fills `depths` (width x height floats, as `ReadZBuffer` gives them)
/// from `viewpoint`, which becomes a main 3D viewpoint. The caller releases it. Null for a null argument.
QOR_PLATFORM_API QORSupport* createHardOcclusionSupport(QORSupport& support, float* depths, QOR3DViewpoint* viewpoint);
