#pragma once

#include "engine/models/Lighting.h"
#include "engine/models/Mesh.h"

#include <memory>
#include <vector>

/// One copy of a mesh, laid out as the vertex shader reads it.
struct MeshInstance {
    glm::mat4x3 Transform;
    Vec4 Tint; ///< Its alpha fades the whole copy.
    Vec3 Emission;
};

struct MeshBatch {
    std::shared_ptr<const Mesh> Shape;
    size_t FirstInstance = 0;
    size_t InstanceCount = 0;
    bool IsFading = false; ///< Every instance is partly faded.
};

/// A round shadow lying level on the ground.
struct BlobShadow {
    Vec3 Center;
    float Radius;
    float Opacity;
};

/// All that the render thread needs to draw the world once. It refers to nothing that the game can change.
struct Frame {
    Mat4 ViewProjection{1};
    Lighting Light;
    Vec3 Backdrop{0};
    std::vector<MeshInstance> Instances;
    std::vector<MeshBatch> Batches;
    std::vector<BlobShadow> Shadows;
};
