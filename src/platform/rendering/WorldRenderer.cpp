/*
 * Draws a Frame with OpenGL in a fixed order: solids, backdrop, shadows, then everything
 * see-through. All instances are uploaded once per frame into one buffer, and each batch points
 * its inputs at its own stretch of it. Meshes are uploaded when first drawn and stay until the
 * renderer is destroyed. The passes lean on state left by earlier ones, such as the depth mask and
 * the uniforms of the mesh program, so they cannot be reordered freely.
 */
#include "platform/rendering/WorldRenderer.h"

#include "platform/rendering/Shaders.h"

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <stdexcept>

namespace {

// The locations of the shaders' inputs.
enum MeshInput : GLuint {
    // The order matters: inputs before TRANSFORM advance per vertex, those from it up to MESH_END
    // per instance, and LayoutOf enables them as these two ranges.
    POSITION,
    NORMAL,
    PAINT,
    TINTED_AND_GLOW,
    TRANSFORM,
    // A transform takes four locations, one per column: 4 to 7, which leaves 8 for the tint and 9
    // for the emission.
    TINT = TRANSFORM + 4,
    EMISSION,
    MESH_END
};
enum QuadInput : GLuint { CORNER, CENTER_AND_RADIUS, OPACITY, QUAD_END };

void Build(QOpenGLShaderProgram& program, const ShaderSource& source)
{
    // ES has no default float precision in fragment shaders, so one is declared for it.
    const QByteArray version = QOpenGLContext::currentContext()->isOpenGLES()
                                   ? "#version 300 es\nprecision highp float;\n"
                                   : "#version 330 core\n";
    // Stops at the first step that fails, so the log in the exception belongs to that step.
    const bool isBuilt = program.addShaderFromSourceCode(QOpenGLShader::Vertex, version + source.Vertex) &&
                         program.addShaderFromSourceCode(QOpenGLShader::Fragment, version + source.Fragment) &&
                         program.link();
    if (!isBuilt)
        throw std::runtime_error("The world's shaders cannot be built: " + program.log().simplified().toStdString());
}

void SetUniform(QOpenGLShaderProgram& program, const char* name, Vec3 value)
{
    program.setUniformValue(name, value.x, value.y, value.z);
}

// Binding comes first because setUniformValue writes to the program in use; SetLight relies on
// this too.
void BindWithCamera(QOpenGLShaderProgram& program, const Frame& frame)
{
    program.bind();
    // GLM stores columns first while this constructor reads rows first, so the matrix is
    // transposed back.
    program.setUniformValue("viewProjection", QMatrix4x4(glm::value_ptr(frame.ViewProjection)).transposed());
}

void SetLight(QOpenGLShaderProgram& program, const Lighting& light)
{
    SetUniform(program, "toSun", light.ToSun);
    SetUniform(program, "shade", light.Shade);
    SetUniform(program, "halfLight", light.Half);
    SetUniform(program, "fullLight", light.Full);
    program.setUniformValue("bandEdges", light.BandEdges.x, light.BandEdges.y, light.BandEdges.z, light.BandEdges.w);
    program.setUniformValue("relief", light.Relief);
}

/// OpenGL takes offsets into its buffers as pointers.
const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

WorldRenderer::WorldRenderer()
{
    // Has to run before the first OpenGL call made through this class.
    initializeOpenGLFunctions();
    Build(_meshProgram, MESH_SHADER);
    Build(_shadowProgram, SHADOW_SHADER);
    Build(_backdropProgram, BACKDROP_SHADER);

    _instanceBuffer = NewBuffer();
    _shadowBuffer = NewBuffer();
    _backdropLayout = NewQuadLayout();
    // Made last so that it is still bound, and the Feed and Enable calls below are recorded in it.
    _shadowLayout = NewQuadLayout();
    glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
    // Four floats starting at Center take in the radius, which must therefore follow it directly
    // in BlobShadow.
    Feed<BlobShadow>(CENTER_AND_RADIUS, 4, offsetof(BlobShadow, Center));
    Feed<BlobShadow>(OPACITY, 1, offsetof(BlobShadow, Opacity));
    Enable(CENTER_AND_RADIUS, QUAD_END, 1);
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer()
{
    // NewLayout and NewBuffer register whatever they create, so these two lists cover the meshes'
    // objects as well.
    glDeleteVertexArrays(static_cast<GLsizei>(_layouts.size()), _layouts.data());
    glDeleteBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
}

void WorldRenderer::Draw(const Frame& frame, QSize pixels)
{
    BeginFrame(frame, pixels);
    DrawSolids(frame);
    DrawBackdrop(frame);

    glEnable(GL_BLEND);
    // Colours blend by alpha, while the framebuffer's own alpha is left as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawShadows(frame);
    DrawSeeThrough(frame);
    EndFrame();
}

void WorldRenderer::BeginFrame(const Frame& frame, QSize pixels)
{
    // Qt draws with the same context, so the state the passes need is set here and not assumed.
    glViewport(0, 0, pixels.width(), pixels.height());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    Fill(GL_ARRAY_BUFFER, _instanceBuffer, frame.Instances, GL_STREAM_DRAW);
}

void WorldRenderer::DrawSolids(const Frame& frame)
{
    BindWithCamera(_meshProgram, frame);
    SetLight(_meshProgram, frame.Light);
    for (const MeshBatch& batch : frame.Batches) {
        if (!batch.IsFading)
            DrawBatch(batch, batch.Shape->Solid());
    }
}

// Drawn after the solids, so that it costs next to nothing where the map covers it.
void WorldRenderer::DrawBackdrop(const Frame& frame)
{
    // Stays off through the shadows and the translucent faces, which are tested against the solids
    // but hide nothing themselves. DrawSeeThrough turns it on again.
    glDepthMask(GL_FALSE);
    _backdropProgram.bind();
    SetUniform(_backdropProgram, "backdrop", frame.Backdrop);
    glBindVertexArray(_backdropLayout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void WorldRenderer::DrawShadows(const Frame& frame)
{
    if (frame.Shadows.empty())
        return;
    BindWithCamera(_shadowProgram, frame);
    Fill(GL_ARRAY_BUFFER, _shadowBuffer, frame.Shadows, GL_STREAM_DRAW);
    glBindVertexArray(_shadowLayout);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(frame.Shadows.size()));
}

void WorldRenderer::DrawSeeThrough(const Frame& frame)
{
    // Camera and light are still in the program from DrawSolids, which must have run for this
    // frame.
    _meshProgram.bind();
    // Takes in the batches that are not fading too, as an opaque object can have translucent
    // faces.
    for (const MeshBatch& batch : frame.Batches)
        DrawBatch(batch, batch.Shape->Translucent());

    // A fading solid still hides what is drawn behind it later, or its far side would show through.
    glDepthMask(GL_TRUE);
    for (const MeshBatch& batch : frame.Batches) {
        if (batch.IsFading)
            DrawBatch(batch, batch.Shape->Solid());
    }
}

void WorldRenderer::EndFrame()
{
    // The interface shares this depth buffer and would vanish behind the world.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    // Mesa crashes if Qt resets its state while one of our layouts is bound.
    glBindVertexArray(0);
}

void WorldRenderer::DrawBatch(const MeshBatch& batch, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;

    glBindVertexArray(LayoutOf(batch.Shape));

    // OpenGL ES cannot start a draw at a given instance, so the inputs are pointed at it.
    const size_t first = batch.FirstInstance * sizeof(MeshInstance);
    // glVertexAttribPointer records the buffer bound at the time, and LayoutOf may just have bound
    // another, so this goes before the Feed calls.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
        Feed<MeshInstance>(TRANSFORM + column, 3, first + offsetof(MeshInstance, Transform) + column * sizeof(Vec3));
    Feed<MeshInstance>(TINT, 4, first + offsetof(MeshInstance, Tint));
    Feed<MeshInstance>(EMISSION, 3, first + offsetof(MeshInstance, Emission));

    // The whole index list was uploaded, so the place of the range within it is the place in the
    // buffer: a range starting at index 36 begins at byte 144.
    const auto firstIndex = static_cast<size_t>(indices.data() - batch.Shape->Indices.data());
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.InstanceCount));
}

GLuint WorldRenderer::LayoutOf(const std::shared_ptr<const Mesh>& mesh)
{
    if (const auto uploaded = _meshes.find(mesh.get()); uploaded != _meshes.end())
        return uploaded->second.Layout;

    // The layout is bound first because it is what remembers the index buffer bound next.
    const GLuint layout = NewLayout();
    Fill(GL_ELEMENT_ARRAY_BUFFER, NewBuffer(), mesh->Indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, NewBuffer(), mesh->Vertices, GL_STATIC_DRAW);
    Feed<MeshVertex>(POSITION, 3, offsetof(MeshVertex, Position));
    Feed<MeshVertex>(NORMAL, 3, offsetof(MeshVertex, Normal));
    Feed<MeshVertex>(PAINT, 4, offsetof(MeshVertex, Coat.Rgba));
    Feed<MeshVertex>(TINTED_AND_GLOW, 2, offsetof(MeshVertex, Coat.Tinted));
    Enable(POSITION, TRANSFORM, 0);
    // Only switched on here; DrawBatch points these inputs at the instances before each draw.
    Enable(TRANSFORM, MESH_END, 1);
    _meshes.emplace(mesh.get(), UploadedMesh{.Source = mesh, .Layout = layout});
    return layout;
}

GLuint WorldRenderer::NewQuadLayout()
{
    const GLuint layout = NewLayout();
    Fill(GL_ARRAY_BUFFER, NewBuffer(), std::vector<Vec2>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, GL_STATIC_DRAW);
    Feed<Vec2>(CORNER, 2, 0);
    Enable(CORNER, CENTER_AND_RADIUS, 0);
    return layout;
}

GLuint WorldRenderer::NewLayout()
{
    // The new entry is filled in place, and the layout is left bound for the caller to set up.
    glGenVertexArrays(1, &_layouts.emplace_back());
    glBindVertexArray(_layouts.back());
    return _layouts.back();
}

GLuint WorldRenderer::NewBuffer()
{
    glGenBuffers(1, &_buffers.emplace_back());
    return _buffers.back();
}

// Replaces the buffer's whole content and leaves it bound to the target, which a following Feed
// depends on.
template <class T>
void WorldRenderer::Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

template <class Item>
void WorldRenderer::Feed(GLuint input, int floats, size_t offset)
{
    glVertexAttribPointer(input, floats, GL_FLOAT, GL_FALSE, sizeof(Item), BufferOffset(offset));
}

// The end is exclusive. 0 instances per item advances the input with each vertex, 1 with each
// instance.
void WorldRenderer::Enable(GLuint firstInput, GLuint endInput, GLuint instancesPerItem)
{
    for (GLuint input = firstInput; input < endInput; ++input) {
        glEnableVertexAttribArray(input);
        glVertexAttribDivisor(input, instancesPerItem);
    }
}
