/*
 * Draws models in software. Add places a model's parts and particles, and AddMesh lights their
 * triangles, drops those that face away and collects the rest as the camera sees them. Draw scales
 * a copy of the collection to a grid of samples, fills it through Raster and averages it down.
 * Repeated calls of Add build up one scene, which can be drawn at several sizes.
 */
#include "platform/pictures/ModelPicture.h"

#include "engine/models/Lighting.h"
#include "engine/models/Placement.h"
#include "platform/pictures/Raster.h"

#include <algorithm>

namespace {

constexpr float FILL = 0.94F;

/// Small pictures get more samples per pixel: their edges weigh more and cost less.
int SamplesPerSide(QSize size)
{
    constexpr int LARGEST_SMALL_SIDE = 192;
    // A 128x128 picture is thus drawn on 384x384 samples, nine to a pixel.
    return std::max(size.width(), size.height()) <= LARGEST_SMALL_SIDE ? 3 : 2;
}

} // namespace

ModelPicture::ModelPicture(PictureAngle angle)
    : _view(Placement(Vec3{0}, {angle.Pitch, 0, 0}) * Placement(Vec3{0}, {0, -angle.Yaw, 0}))
{}

void ModelPicture::Add(const ModelAsset& model, Vec3 tint, const PicturePose& pose)
{
    std::vector<PartPose> parts(model.Parts.size());
    if (pose.Motion)
        pose.Motion->Blend(parts, pose.Time);
    std::vector<Mat4> transforms(model.Parts.size());
    model.PlaceParts(Mat4{1}, parts, transforms);
    for (size_t i = 0; i < model.Parts.size(); ++i) {
        if (model.Parts[i].Shape)
            AddMesh(*model.Parts[i].Shape, transforms[i], Vec4(tint, 1));
    }

    EmitterRun run;
    for (const Emitter& emitter : model.Emitters) {
        // A stream is shown once it is in full flow.
        run.Time = emitter.Life() * (pose.ParticleAge + (emitter.IsBurst() ? 0.0F : 1.0F));
        // The count starts afresh in each call, so emitters differ from one another but a model
        // gets the same seeds every time.
        ++run.Seed;
        for (int slot = 0; slot < emitter.Count(); ++slot) {
            if (const auto particle = emitter.ParticleAt(slot, run))
                AddMesh(*emitter.Shape(), particle->Transform, particle->TintUnder(Vec4(tint, 1)));
        }
    }
}

void ModelPicture::AddMesh(const Mesh& mesh, const Mat4& transform, Vec4 tint)
{
    const Lighting lighting;
    for (size_t first = 0; first < mesh.Indices.size(); first += 3) {
        std::array<Vec3, 3> corners{};
        for (size_t i = 0; i < 3; ++i)
            corners[i] = Placed(transform, mesh.Vertices[mesh.Indices[first + i]].Position);

        const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // The view only rotates, so it can turn a direction as if it were a point. The length of
        // `across` is twice the triangle's area, so the threshold also drops triangles without
        // area, which could not be normalized below.
        const bool facesCamera = Placed(_view, across).z > 1e-9F;
        if (!facesCamera)
            continue;

        // The whole triangle takes the coat of its last corner.
        const Paint& paint = mesh.Vertices[mesh.Indices[first + 2]].Coat;
        // A glow of 1 ignores the light: where the light is 0.6, a glow of 0.5 gives 0.8.
        const Vec3 light = glm::mix(lighting.On(glm::normalize(across)), Vec3{1}, paint.Glow);
        for (Vec3& corner : corners)
            corner = Placed(_view, corner) * Vec3{1, -1, 1};
        _triangles.push_back({.Corners = corners, .Rgba = Vec4(paint.Under(tint) * light, paint.Rgba.a * tint.a)});
    }
}

QRectF ModelPicture::Bounds() const
{
    if (_triangles.empty())
        return {};

    // Starts from a real corner, since starting from zero would stretch the bounds to the origin.
    Vec3 least = _triangles.front().Corners[0];
    Vec3 most = least;
    for (const Triangle& triangle : _triangles) {
        for (const Vec3 corner : triangle.Corners) {
            least = glm::min(least, corner);
            most = glm::max(most, corner);
        }
    }
    return {QPointF(least.x, least.y), QPointF(most.x, most.y)};
}

QImage ModelPicture::Draw(QSize size, const QRectF& view) const
{
    const int samples = SamplesPerSide(size);
    Raster raster(size * samples);
    // Also true of a view with no width or no height, by which the scale would be divided.
    if (view.isEmpty())
        return raster.Resolve(samples);

    const Vec2 extent = Vec2(size.width(), size.height()) * static_cast<float>(samples);
    // A 2x1 view in a 100x100 picture has 300x300 samples, which allow scales of 141 and 282; the
    // smaller one fits both ways.
    const Vec2 fits = FILL * extent / Vec2(view.width(), view.height());
    const float scale = std::min(fits.x, fits.y);
    const Vec3 shift(extent / 2.0F - Vec2(view.center().x(), view.center().y()) * scale, 0);

    // Solid triangles first, in the order authored; then the translucent ones from far to near.
    std::vector<Triangle> triangles = _triangles;
    // The order of solid triangles matters where depths are equal, since Raster lets the later one
    // win; hence a stable partition.
    const auto translucent =
        std::stable_partition(triangles.begin(), triangles.end(), [](const Triangle& t) { return t.Rgba.a >= 1; });
    const auto nearness = [](const Triangle& t) { return t.Corners[0].z + t.Corners[1].z + t.Corners[2].z; };
    std::sort(translucent, triangles.end(),
              [&](const Triangle& a, const Triangle& b) { return nearness(a) < nearness(b); });
    for (Triangle& triangle : triangles) {
        for (Vec3& corner : triangle.Corners)
            corner = corner * scale + shift;
        raster.Fill(triangle.Corners, triangle.Rgba);
    }
    return raster.Resolve(samples);
}
