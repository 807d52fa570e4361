#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/gl/device/Layers.h"
#include "platform/gl/device/OpenGL.h"
#include "platform/gl/device/Programs.h"
#include "platform/gl/device/Textures.h"

namespace qor::gl {

/// The process's one OpenGL context, with what all supports share. It is made at first need and never destroyed.
class Context {
public:
    /// Makes the context current while it lives, and then gives the thread back the one it had.
    class Scope {
    public:
        Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

        /// False where there is no OpenGL.
        explicit operator bool() const { return m_context != nullptr; }
        Context& operator*() const { return *m_context; }
        Context* operator->() const { return m_context; }

    private:
        Context* m_context;
        void* m_formerDisplay;
        void* m_formerContext;
        void* m_formerDrawSurface;
        void* m_formerReadSurface;
    };

    Programs& GetPrograms() { return m_programs; }
    Textures& GetTextures() { return m_textures; }
    Layers& GetLayers() { return m_layers; }
    int GetMaxSide() const { return m_maxSide; }
    int GetMaxSamples() const { return m_maxSamples; }

    /// Binds the buffer for data that is drawn once, and makes it `size` bytes of fresh storage.
    void BindStreamBuffer(std::size_t size, const void* data = nullptr) const;
    GLuint GetStreamBuffer() const { return m_streamBuffer; }
    /// Likewise for indices.
    void BindStreamIndices(std::span<const std::uint32_t> indices) const;

    /// Has the buffer deleted before the next frame. Needs no current context.
    void Discard(GLuint buffer);
    /// Frees what has been discarded or long unused.
    void BeginFrame();

private:
    Context(void* display, void* context);
    static Context* Create();

    void* m_display;
    void* m_handle;
    Programs m_programs;
    Textures m_textures;
    Layers m_layers;
    GLuint m_streamBuffer = 0;
    GLuint m_streamIndices = 0;
    int m_maxSide = 0;
    int m_maxSamples = 0;
    std::mutex m_discardedMutex;
    std::vector<GLuint> m_discarded;
};

}  // namespace qor::gl
