#pragma once

#include "platform/rendering/Frame.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <unordered_map>

/// Draws frames with one instanced call per mesh. It is made, used and destroyed with one OpenGL context current.
class WorldRenderer : private QOpenGLExtraFunctions {
public:
    /// Throws std::runtime_error when the context cannot run the shaders.
    WorldRenderer();
    ~WorldRenderer();

    /// Fills the bound framebuffer and leaves its depth cleared.
    void Draw(const Frame& frame, QSize pixels);

private:
    struct UploadedMesh {
        std::shared_ptr<const Mesh> Source; ///< Held so that no other mesh can take its address.
        GLuint Layout;
    };

    void BeginFrame(const Frame& frame, QSize pixels);
    void DrawSolids(const Frame& frame);
    void DrawBackdrop(const Frame& frame);
    void DrawShadows(const Frame& frame);
    void DrawSeeThrough(const Frame& frame);
    void EndFrame();

    /// `indices` is a range of the batch's mesh.
    void DrawBatch(const MeshBatch& batch, std::span<const std::uint32_t> indices);

    GLuint LayoutOf(const std::shared_ptr<const Mesh>& mesh);
    GLuint NewQuadLayout();
    GLuint NewLayout();
    GLuint NewBuffer();

    template <class T>
    void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage);

    /// Makes an input of the shader read `floats` numbers out of each item of the bound buffer.
    template <class Item>
    void Feed(GLuint input, int floats, size_t offset);

    void Enable(GLuint firstInput, GLuint endInput, GLuint instancesPerItem);

    QOpenGLShaderProgram _meshProgram;
    QOpenGLShaderProgram _shadowProgram;
    QOpenGLShaderProgram _backdropProgram;
    std::vector<GLuint> _buffers;
    std::vector<GLuint> _layouts;
    std::unordered_map<const Mesh*, UploadedMesh> _meshes;
    GLuint _instanceBuffer = 0;
    GLuint _shadowBuffer = 0;
    GLuint _shadowLayout = 0;
    GLuint _backdropLayout = 0;
};
