#pragma once

#include "framework/pool/GOPool.h"
#include "framework/singletons/AManager.h"

#include <map>
#include <optional>

class Camera;

/// A scene's reusable objects, by tag. Without an instance its static operations do nothing.
class TheObjectPool final : public AManager<TheObjectPool> {
public:
    struct Contents {
        std::vector<Pool> Pools;
        std::vector<Handle<SceneObject>> SceneObjects;
        std::vector<Color> Materials;
    };

    explicit TheObjectPool(Contents contents = {});

    static SceneObject* Get(const std::string& tag, bool setPosAndRot);
    static SceneObject* Get(const std::string& tag, Vec3 position, Quat rotation, bool setPosAndRot);

    /// Hands out an object only for a place that is on the screen.
    static SceneObject* PlayVFX(const std::string& id, Vec3 position, Quat rotation);

    static bool Has(const std::string& tag);
    static void SetActive(const std::string& tag, const PoolObject& object, bool isOn);
    static void PutBack(const PoolObject* object);

    static SceneObject* GetSceneObject(const std::string& tag);
    static std::optional<Color> GetMaterial(int index);
    static SceneObject* GetTransform();

    /// Lists a pool named after the template. Only the start-up creates what is listed.
    void Add(const ObjectTemplate& prefab, int amount, EResizePolicy resize);

    /// Creates such a pool at once, without listing it.
    void RuntimeAdd(const ObjectTemplate& prefab, int amount, EResizePolicy resize);

    const std::vector<Pool>& Pools() const { return m_pools; }

private:
    void Init() override;
    void InitSinglePool(const Pool& pool);
    bool IsPoolable(const ObjectTemplate& prefab) const;

    /// Logs a tag that has no pool.
    GOPool* PoolOf(const std::string& tag);

    Handle<Camera> m_cam;
    std::vector<Pool> m_pools;
    std::map<std::string, GOPool> m_poolsTable;
    std::vector<Handle<SceneObject>> m_sceneObjects;
    std::map<std::string, Handle<SceneObject>> m_scenObjTable;
    std::vector<Color> m_materials;
};
