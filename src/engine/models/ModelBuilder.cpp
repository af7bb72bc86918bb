#include "engine/models/ModelBuilder.h"

#include "engine/maths/Color.h"
#include "engine/models/ModelError.h"
#include "engine/models/Placement.h"
#include "engine/models/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// Runs a step that knows what is wrong but not where, and supplies the where.
auto At(const ModelFile& file, const std::string& place, auto step)
{
    try {
        return step();
    } catch (const std::invalid_argument& error) {
        throw ModelError(file.Path, place, error.what());
    }
}

float ReachInPose(const ModelAsset& model, std::span<const PartPose> pose)
{
    std::vector<Mat4> transforms(pose.size());
    model.PlaceParts(Mat4{1}, pose, transforms);
    float reach = 0;
    for (size_t i = 0; i < pose.size(); ++i) {
        if (!model.Parts[i].Shape)
            continue;
        for (const MeshVertex& vertex : model.Parts[i].Shape->Vertices)
            reach = std::max(reach, glm::length(Placed(transforms[i], vertex.Position)));
    }
    return reach;
}

float ReachOf(const ModelAsset& model)
{
    constexpr int STEPS_PER_CLIP = 8;
    const std::vector<PartPose> rest(model.Parts.size());
    float reach = std::max(model.Shadow, ReachInPose(model, rest));
    for (const auto& [name, clip] : model.Clips) {
        for (int step = 0; step <= STEPS_PER_CLIP; ++step) {
            std::vector<PartPose> pose = rest;
            clip.Blend(pose, clip.Length() * static_cast<float>(step) / STEPS_PER_CLIP);
            reach = std::max(reach, ReachInPose(model, pose));
        }
    }
    for (const Emitter& emitter : model.Emitters)
        reach = std::max(reach, emitter.Reach());
    return reach;
}

class ModelBuilder {
public:
    /// `container` is the builder of the model that has this one as a shape, if there is one.
    ModelBuilder(ModelFolder& folder, const std::string& name, const ModelBuilder* container = nullptr)
        : _folder(folder), _name(name), _container(container), _lineage(folder.Lineage(name))
    {
        for (const ModelFile* file : _lineage) {
            for (const auto& [paint, value] : file->Record.Paints)
                _paints[paint] = {.Value = value, .File = file};
        }
    }

    ModelAsset Build() const
    {
        ModelAsset model;
        model.Name = _name;
        const std::vector<PartDraft> drafts = DraftParts();
        for (const PartDraft& draft : drafts)
            AddPart(model, draft, drafts);
        for (const ModelFile* file : _lineage) {
            model.Shadow = file->Record.Shadow.value_or(model.Shadow);
            for (const auto& [point, position] : file->Record.Points)
                model.Points[point] = position;
            for (const auto& [clip, record] : file->Record.Clips)
                model.Clips.insert_or_assign(clip, BuildClip(model, record, *file, "Clips." + clip));
            for (size_t i = 0; i < file->Record.Emitters.size(); ++i)
                model.Emitters.push_back(BuildEmitter(file->Record.Emitters[i], *file, fmt::format("Emitters[{}]", i)));
        }
        model.Reach = ReachOf(model);
        return model;
    }

private:
    struct NamedPaint {
        std::string Value;
        const ModelFile* File = nullptr;
    };

    /// A part with what every file of the lineage adds to it.
    struct PartDraft {
        std::string Name;
        std::string Parent;
        const ModelFile* ParentNamedIn = nullptr;
        Vec3 Pivot{0};
        std::vector<Facet> Facets;
    };

    static auto FindDraft(auto& drafts, const std::string& name)
    {
        return std::find_if(drafts.begin(), drafts.end(), [&](const PartDraft& draft) { return draft.Name == name; });
    }

    std::vector<PartDraft> DraftParts() const
    {
        std::vector<PartDraft> drafts;
        for (const ModelFile* file : _lineage) {
            for (const PartRecord& part : file->Record.Parts) {
                const auto known = FindDraft(drafts, part.Name);
                Extend(known == drafts.end() ? drafts.emplace_back() : *known, part, *file);
            }
        }
        return drafts;
    }

    void Extend(PartDraft& draft, const PartRecord& part, const ModelFile& file) const
    {
        draft.Name = part.Name;
        draft.Pivot = part.Pivot.value_or(draft.Pivot);
        if (!part.Parent.empty()) {
            draft.Parent = part.Parent;
            draft.ParentNamedIn = &file;
        }
        for (size_t i = 0; i < part.Shapes.size(); ++i) {
            const std::string place = fmt::format("Parts[{}].Shapes[{}]", part.Name, i);
            const std::vector<Facet> facets = At(file, place, [&] { return ShapeFacets(part.Shapes[i]); });
            draft.Facets.insert(draft.Facets.end(), facets.begin(), facets.end());
        }
    }

    /// Adds the part after its ancestors, unless it is there already, and returns its index.
    static size_t AddPart(ModelAsset& model, const PartDraft& draft, const std::vector<PartDraft>& drafts,
                          size_t depth = 0)
    {
        if (const auto index = model.FindPart(draft.Name))
            return *index;

        ModelPart part{.Name = draft.Name, .Parent = {}, .Pivot = draft.Pivot, .Shape = {}};
        if (!draft.Parent.empty()) {
            const auto parent = FindDraft(drafts, draft.Parent);
            if (parent == drafts.end() || depth >= drafts.size()) {
                throw ModelError(draft.ParentNamedIn->Path, fmt::format("Parts[{}].Parent", draft.Name),
                                 fmt::format("\"{}\" is no part, or descends from this one", draft.Parent));
            }
            part.Parent = AddPart(model, *parent, drafts, depth + 1);
        }
        if (!draft.Facets.empty())
            part.Shape = std::make_shared<const Mesh>(draft.Facets);
        model.Parts.push_back(std::move(part));
        return model.Parts.size() - 1;
    }

    std::vector<Facet> ShapeFacets(const ShapeRecord& shape) const
    {
        if (shape.Kind == ShapeKind::Model)
            return ArrangeFacets(ContainedFacets(shape), shape);
        if (shape.Paint.empty())
            throw std::invalid_argument("expected a Paint");
        return ArrangeFacets(PrimitiveFacets(shape, OwnPaint(shape.Paint)), shape);
    }

    std::vector<Facet> ContainedFacets(const ShapeRecord& shape) const
    {
        if (!_folder.Has(shape.Model))
            throw std::invalid_argument(fmt::format("there is no model \"{}\"", shape.Model));
        if (IsWithin(shape.Model))
            throw std::invalid_argument("a model cannot contain itself");

        ModelBuilder contained(_folder, shape.Model, this);
        for (const auto& [paint, value] : shape.Paints)
            contained._givenPaints[paint] = OwnPaint(value);

        std::vector<Facet> facets;
        for (const PartDraft& draft : contained.DraftParts())
            facets.insert(facets.end(), draft.Facets.begin(), draft.Facets.end());
        TransformFacets(facets, Placement(Vec3{0}, Vec3{0}, shape.Size));
        return facets;
    }

    bool IsWithin(const std::string& name) const { return name == _name || (_container && _container->IsWithin(name)); }

    static Clip BuildClip(const ModelAsset& model, const ClipRecord& record, const ModelFile& file,
                          const std::string& place)
    {
        Clip clip = At(file, place, [&] { return Clip(record); });
        for (const auto& [partName, keys] : record.Tracks) {
            const std::string trackPlace = fmt::format("{}.Tracks.{}", place, partName);
            const auto part = model.FindPart(partName);
            if (!part)
                throw ModelError(file.Path, trackPlace, "there is no such part");
            At(file, trackPlace, [&, &keys = keys] { clip.AddTrack(*part, keys); });
        }
        return clip;
    }

    Emitter BuildEmitter(const EmitterRecord& record, const ModelFile& file, const std::string& place) const
    {
        return At(file, place, [&] {
            std::vector<Paint> tints;
            for (const std::string& paint : record.Paints)
                tints.push_back(OwnPaint(paint));
            return Emitter(record, std::make_shared<const Mesh>(ShapeFacets(record.Shape)), std::move(tints));
        });
    }

    /// Follows paints that name other paints only now, so that an heir who changes one changes both.
    Paint OwnPaint(const std::string& name, size_t depth = 0) const
    {
        if (const auto given = _givenPaints.find(name); given != _givenPaints.end())
            return given->second;
        const auto own = _paints.find(name);
        if (own == _paints.end())
            return SharedPaint(name);

        const NamedPaint& paint = own->second;
        return At(*paint.File, "Paints." + name, [&] {
            if (depth > _paints.size())
                throw std::invalid_argument("the paints name each other in a circle");
            return paint.Value == name ? SharedPaint(name) : OwnPaint(paint.Value, depth + 1);
        });
    }

    /// A paint that means the same in every model: `tint`, a palette name or a colour.
    Paint SharedPaint(const std::string& name) const
    {
        if (name == "tint")
            return {.Tinted = 1};

        const PaintTable& palette = _folder.Palette();
        const std::optional<Color> color = Color::Parse(palette.ContainsKey(name) ? palette[name] : name);
        if (!color)
            throw std::invalid_argument(fmt::format("\"{}\" is neither a paint nor a colour", name));
        return {.Rgba = {color->R, color->G, color->B, color->A}};
    }

    ModelFolder& _folder;
    std::string _name;
    const ModelBuilder* _container;
    std::vector<const ModelFile*> _lineage;
    std::map<std::string, NamedPaint> _paints;
    std::map<std::string, Paint> _givenPaints; ///< Those that the container replaces.
};

} // namespace

ModelAsset BuildModel(ModelFolder& folder, const std::string& name)
{
    return ModelBuilder(folder, name).Build();
}
