/*
 * Builds an indexed mesh in which each triangle owns the normal and paint of its last vertex only.
 * For every facet the welder finds or claims such a lead vertex, then fills the other two corners
 * with whatever vertices lie there. One welder serves both passes, so translucent facets can share
 * vertices with solid ones.
 */
#include "engine/models/Mesh.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

/// Adds facets to a mesh with as few new vertices as it can.
class MeshWelder {
public:
    explicit MeshWelder(Mesh& mesh) : _mesh(mesh) {}

    void Add(const Facet& facet)
    {
        const auto& [a, b, c] = facet.Corners;
        const Vec3 across = glm::cross(b - a, c - a);
        // A triangle with almost no area has no usable normal, so it is dropped.
        if (glm::length(across) < SMALLEST_AREA)
            return;

        const Lead lead = LeadOf(facet, glm::normalize(across));
        // The corners are rotated, not swapped, so the winding holds: lead corner 1 gives the
        // order 2, 0, 1.
        _mesh.Indices.push_back(AnyVertexAt(facet.Corners[(lead.Corner + 1) % 3]));
        _mesh.Indices.push_back(AnyVertexAt(facet.Corners[(lead.Corner + 2) % 3]));
        _mesh.Indices.push_back(lead.Index);
    }

private:
    static constexpr float SMALLEST_AREA = 1e-8F;
    static constexpr float SAME_DIRECTION = 0.9999F;
    // Real normals have length 1, so zero can mark a vertex that no triangle leads with yet.
    static constexpr Vec3 UNCLAIMED{0};

    /// The vertex that carries a triangle's normal and paint.
    struct Lead {
        size_t Corner;
        std::uint32_t Index;
    };

    Lead LeadOf(const Facet& facet, Vec3 normal)
    {
        std::optional<Lead> spare;
        for (size_t corner = 0; corner < 3; ++corner) {
            for (const std::uint32_t index : VerticesAt(facet.Corners[corner])) {
                const MeshVertex& vertex = _mesh.Vertices[index];
                if (vertex.Coat == facet.Coat && glm::dot(vertex.Normal, normal) > SAME_DIRECTION)
                    return {corner, index};
                // The first spare is only remembered, since a later corner may still have a vertex
                // that matches and needs no claim.
                if (!spare && vertex.Normal == UNCLAIMED)
                    spare = Lead{corner, index};
            }
        }
        // Only an unclaimed or new vertex is written to; changing a claimed one would recolour the
        // triangles that it leads.
        const Lead lead = spare ? *spare : Lead{0, NewVertexAt(facet.Corners[0])};
        _mesh.Vertices[lead.Index].Normal = normal;
        _mesh.Vertices[lead.Index].Coat = facet.Coat;
        return lead;
    }

    std::uint32_t AnyVertexAt(Vec3 position)
    {
        const auto& known = VerticesAt(position);
        // Its normal and paint do not matter here. A new vertex stays unclaimed, so a later facet
        // can lead with it.
        return known.empty() ? NewVertexAt(position) : known.back();
    }

    std::uint32_t NewVertexAt(Vec3 position)
    {
        _mesh.Vertices.push_back({.Position = position, .Normal = UNCLAIMED, .Coat = {}});
        return VerticesAt(position).emplace_back(_mesh.Vertices.size() - 1);
    }

    // Looking up a new position creates an empty list. Corners are shared only when their
    // coordinates are equal, without a tolerance.
    std::vector<std::uint32_t>& VerticesAt(Vec3 position) { return _verticesAt[{position.x, position.y, position.z}]; }

    Mesh& _mesh;
    std::map<std::array<float, 3>, std::vector<std::uint32_t>> _verticesAt;
};

} // namespace

Mesh::Mesh(std::span<const Facet> facets)
{
    MeshWelder welder(*this);
    for (const Facet& facet : facets) {
        if (facet.Coat.IsSolid())
            welder.Add(facet);
    }
    // Taken between the passes, this count marks where the translucent indices begin.
    SolidIndexCount = Indices.size();
    for (const Facet& facet : facets) {
        if (!facet.Coat.IsSolid())
            welder.Add(facet);
    }
}
