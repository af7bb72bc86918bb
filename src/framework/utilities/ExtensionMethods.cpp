#include "framework/utilities/ExtensionMethods.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "framework/pool/PoolExtensionMethods.h"
#include "framework/pool/PoolObject.h"

#include <fmt/format.h>

#include <numeric>

namespace {

// Takes the number of three-digit groups behind the leading digits. 0 to 4 use the named list, 5
// to 22 give "AA" to "AR", and anything larger shares one last suffix.
std::string SuffixOf(size_t thousands)
{
    constexpr std::array NAMED{"", "K", "M", "B", "T"};
    constexpr size_t FIRST_UNNAMEABLE = 23;
    if (thousands < NAMED.size())
        return NAMED[thousands];
    if (thousands < FIRST_UNNAMEABLE)
        return {'A', static_cast<char>('A' + thousands - NAMED.size())};
    return " o_O";
}

} // namespace

std::string ExtensionMethods::RemoveNewLinesAndSpaces(std::string text)
{
    std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\r' || letter == ' '; });
    return text;
}

std::string ExtensionMethods::ToPercent(float value, bool addSymbol)
{
    // Flooring moves negatives down too: -0.256 becomes -26, where truncation alone would give
    // -25.
    return fmt::format("{}{}", TruncateToInt(std::floor(value * 100)), addSymbol ? "%" : "");
}

std::string ExtensionMethods::GetBigNumWithPrefix(std::string_view bigNumString, bool useSpace)
{
    if (bigNumString.empty())
        return "-1";
    // The minus one keeps one to three digits in front. "123456" has 5 / 3 = 1 group and 3 leading
    // digits, which makes "123.4K". Every character counts as a digit, so the text must hold
    // nothing else.
    const size_t thousands = (bigNumString.size() - 1) / 3;
    const size_t leading = bigNumString.size() - 3 * thousands;

    std::string text(bigNumString.substr(0, leading));
    if (thousands > 0)
        text += fmt::format(".{}", bigNumString.substr(leading, bigNumString.size() == 4 ? 2 : 1));
    return text + (useSpace ? " " : "") + SuffixOf(thousands);
}

std::vector<int> ExtensionMethods::RndNums(int min, int max, int amount)
{
    constexpr int MOST_DRAWS = 100;
    // The difference is taken in 64 bits because two distant ints could overflow it.
    const std::int64_t choices = std::int64_t{max} - min;
    if (choices <= 0 || choices < amount)
        return {};

    std::vector<int> numbers;
    // When every number is needed they are listed in ascending order, since random draws might run
    // out before finding the last ones.
    if (choices == amount) {
        numbers.resize(amount);
        std::iota(numbers.begin(), numbers.end(), min);
        return numbers;
    }
    // The first draw is kept even when no number is asked for.
    int draws = 0;
    do {
        const int number = ::Random::Range(min, max);
        if (std::ranges::find(numbers, number) == numbers.end())
            numbers.push_back(number);
    } while (++draws < MOST_DRAWS && std::ssize(numbers) < amount);
    return numbers;
}

int ExtensionMethods::RandomNear(int value, int delta)
{
    // A double holds the sum and the difference of two ints without overflow. A value of 10 with a
    // delta of 3 draws from 7 to 12. The lower limits 1 and 2 leave just 1 to draw when both ends
    // fall below them.
    const double middle = value;
    return ::Random::Range(std::max(TruncateToInt(middle - delta), 1), std::max(TruncateToInt(middle + delta), 2));
}

Vec3 ExtensionMethods::NearInCircleRaidus(Vec3 initialPos, float radius)
{
    // The root keeps the points from crowding the middle.
    const float distance = radius * std::sqrt(::Random::Range(0.0F, 1.0F));
    // The angle is drawn apart from the distance, and z stays that of the initial position.
    return initialPos + Vec3{Rotate({distance, 0}, ::Random::Range(0.0F, 360.0F)), 0};
}

Vec2 ExtensionMethods::RandomPointInsideCollider(const Collider2D& collider)
{
    const Collider2D::Box box = collider.Bounds();
    return {::Random::Range(box.Min.x, box.Max.x), ::Random::Range(box.Min.y, box.Max.y)};
}

Vec2 ExtensionMethods::Rotate(Vec2 vector, float degrees)
{
    const float radians = glm::radians(degrees);
    // The second vector is the first one turned by a quarter, so {1, 0} rotated by 90 degrees
    // gives {0, 1}.
    return vector * std::cos(radians) + Vec2{-vector.y, vector.x} * std::sin(radians);
}

float ExtensionMethods::Angle(Vec2 vector)
{
    // With x before y the angle starts at +y and grows clockwise. {1, 0} gives 90, and {-1, 0}
    // gives -90, which the next line turns into 270.
    const float degrees = glm::degrees(std::atan2(vector.x, vector.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

bool ExtensionMethods::IsOnScreen(const Camera& camera, Vec3 worldPos, float widthOffset, float heightOffset)
{
    const Vec2 point = camera.WorldToScreen(worldPos);
    const Vec2 screen = Input::Get().ScreenSize;
    return point.x > -widthOffset && point.x < screen.x + widthOffset && point.y > -heightOffset &&
           point.y < screen.y + heightOffset;
}

Vec2 ExtensionMethods::WorldToCanvasCoords(Vec3 position, Vec2 canvasSize)
{
    // Expects a main camera. Dividing by the screen size gives shares of the screen, and taking
    // off a half puts zero in the middle: three quarters across a canvas 800 wide is 0.25 * 800 =
    // 200.
    const Handle<Camera> camera = Camera::Main();
    return (camera->WorldToScreen(position) / Input::Get().ScreenSize - 0.5F) * canvasSize;
}

SceneObject& ExtensionMethods::GetTransformInChildByName(SceneObject& object, std::string_view name)
{
    // Looks at direct children only, not at their descendants.
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name)
            return *child;
    }
    return object;
}

SceneObject* ExtensionMethods::FindTransformByName(SceneObject& object, std::string_view name)
{
    // An empty name finds nothing, even if some object has no name.
    if (name.empty())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindTransformByName(*child, name))
            return found;
    }
    return nullptr;
}

Tween ExtensionMethods::DODefaultPunchScale(SceneObject* object, float punchScaleCoef, float duration)
{
    if (!object || !object->IsAlive())
        return {};
    // The scale at the start is captured as the rest scale. Each step adds its offset to that and
    // not to the current scale, so the steps do not pile up.
    const auto swell = [object, rest = object->LocalScale(), punchScaleCoef](float progress) {
        object->SetLocalScale(rest + punchScaleCoef * Punch(progress, 1, 1));
    };
    return Tween::Start(*object, *object, duration, swell).SetEase(Ease::Linear);
}

void ExtensionMethods::CustomDestroy(SceneObject* object)
{
    // An object counts as pooled only with both a non-negative id and a tag. Null takes the other
    // branch.
    const PoolObject* pooled = object ? object->Get<PoolObject>() : nullptr;
    if (pooled && pooled->poolId >= 0 && !pooled->poolTag.empty())
        PoolExtensionMethods::PoolDestroy(object);
    else
        PoolExtensionMethods::ADestroy(object);
}
