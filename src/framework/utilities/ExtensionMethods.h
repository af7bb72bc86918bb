#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

class Camera;
class Collider2D;

/// Small helpers for lists, texts, vectors and scene objects.
class ExtensionMethods {
public:
    /// A uniformly drawn element, or the default value for an empty list.
    template <class List>
    static typename List::value_type Random(const List& chooseFrom)
    {
        return chooseFrom.empty() ? typename List::value_type{} : ::Random::Pick(chooseFrom);
    }

    /// The default value for an index outside the list.
    template <class List>
    static typename List::value_type GetSafe(const List& list, int index)
    {
        return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
    }

    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list)
    {
        return !list || list->empty();
    }

    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& source)
    {
        return source;
    }

    static bool NotNulAndEmpty(std::string_view text) { return !text.empty(); }

    /// Tabs stay.
    static std::string RemoveNewLinesAndSpaces(std::string text);

    /// Rounds down: 0.256 is "25%".
    static std::string ToPercent(float value, bool addSymbol);

    /// Cuts decimal digits short: "1234" is "1.23K" and "1234567" is "1.2M".
    static std::string GetBigNumWithPrefix(std::string_view bigNumString, bool useSpace);

    /// Distinct numbers from min to max - 1. It gives up after a hundred draws, so there may be fewer.
    static std::vector<int> RndNums(int min, int max, int amount);

    /// Within delta of the value, short of the upper end, and at least 1.
    static int RandomNear(int value, int delta);

    /// A random point of the disc around the position, in the x-y plane.
    static Vec3 NearInCircleRaidus(Vec3 initialPos, float radius);

    /// A random point of its bounding box.
    static Vec2 RandomPointInsideCollider(const Collider2D& collider);

    /// Counter-clockwise.
    static Vec2 Rotate(Vec2 vector, float degrees);

    /// From 0 to 360 degrees, clockwise from +y.
    static float Angle(Vec2 vector);

    /// The offsets widen the screen on each side. Depth is not checked.
    static bool IsOnScreen(const Camera& camera, Vec3 worldPos, float widthOffset = 0, float heightOffset = 0);

    /// Where the main camera shows the point, measured from the middle of a canvas, y downwards.
    static Vec2 WorldToCanvasCoords(Vec3 position, Vec2 canvasSize);

    /// The first child of that name, or else the object itself.
    static SceneObject& GetTransformInChildByName(SceneObject& object, std::string_view name);

    /// Depth first, beginning with the object itself.
    static SceneObject* FindTransformByName(SceneObject& object, std::string_view name);

    template <class T>
    static T* FindTransformByNameAndGetComponent(SceneObject& object, std::string_view name)
    {
        const SceneObject* found = FindTransformByName(object, name);
        return found ? found->Get<T>() : nullptr;
    }

    /// Swells the object once and lets it settle.
    static Tween DODefaultPunchScale(SceneObject* object, float punchScaleCoef, float duration);

    /// Returns a pooled object to its pool and destroys any other.
    static void CustomDestroy(SceneObject* object);
};
