#pragma once

#include "engine/models/ModelAsset.h"

#include <QImage>
#include <QRectF>

#include <vector>

/// Where a picture's camera stands, in degrees.
struct PictureAngle {
    float Pitch = 28; ///< Above the horizon.
    float Yaw = -24;  ///< Around the model; 0 looks it in the face.
};

/// The moment at which a model is caught.
struct PicturePose {
    const Clip* Motion = nullptr; ///< None shows the model at rest.
    float Time = 0;
    float ParticleAge = 0.4F; ///< As a share of each emitter's life.
};

/// A picture of models under the world's light, drawn without OpenGL on a transparent ground.
class ModelPicture {
public:
    explicit ModelPicture(PictureAngle angle = {});

    void Add(const ModelAsset& model, Vec3 tint, const PicturePose& pose = {});

    /// The extent of what has been added, in world units as the camera sees it, y downwards.
    QRectF Bounds() const;

    /// Centres `view`, given like `Bounds`, in the picture and fits it in with a small margin.
    QImage Draw(QSize size, const QRectF& view) const;
    QImage Draw(QSize size) const { return Draw(size, Bounds()); }

private:
    struct Triangle {
        std::array<Vec3, 3> Corners; ///< x to the right, y downwards, z towards the camera.
        Vec4 Rgba;
    };

    void AddMesh(const Mesh& mesh, const Mat4& transform, Vec4 tint);

    Mat4 _view;
    std::vector<Triangle> _triangles;
};
