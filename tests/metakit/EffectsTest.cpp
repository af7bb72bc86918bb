/*
 * Exercises attribute sets, the modifiers applied to them and the timed effects that apply and
 * revert those modifiers. The first fixture builds a hero with two attributes; the second adds a
 * controller that starts effects on the hero's set by id. Casting only queues the work, so tests
 * advance the game with Step or Wait before they read the values. Reported errors pile up until
 * TakeErrors fetches them, and comparing the whole list also shows which refusals stay silent.
 */
#include "engine/physics/Collider2D.h"
#include "engine/scene/Templates.h"
#include "framework/singletons/Configs.h"
#include "metakit/KitTest.h"
#include "metakit/attributes/ApplyAttributeMFsOnTrigger2D.h"
#include "metakit/attributes/AttributeSet.h"
#include "metakit/effects/ASkill.h"
#include "metakit/effects/EffectAttrbuteMF.h"
#include "metakit/effects/EffectSpawnObject.h"
#include "metakit/effects/EffectsController.h"

using testing::ElementsAre;
using enum EModifierType;

namespace {

constexpr int HEALTH = 1;
constexpr int SPEED = 2;
constexpr EPayloadFlags CLAMP = EPayloadFlags::CLAMP;

// Exposes the protected instigator, so that the spawn test can see which object the effect handed
// to the thing it created.
struct Totem : EffectObjectBase {
    SceneObject* Instigator() const { return m_instigator; }
};

class Attributes : public KitTest {
protected:
    // Puts a new set on its own host object. An attribute reads id, minimum, maximum, current
    // value, so health starts at 50 within 0 to 100 and speed at 3 within 0 to 10; the expected
    // numbers below build on these.
    static AttributeSet& Fighter()
    {
        auto& set = Make<AttributeSet>();
        set.AddAttributes({{HEALTH, 0, 100, 50}, {SPEED, 0, 10, 3}});
        return set;
    }

    AttributeSet& _hero = Fighter();
};

class Effects : public Attributes {
protected:
    // Effects and skills yield no implementation while this singleton is absent. Member
    // initialisers run first, so the controller has already begun play when this body is reached.
    Effects() { Configs::I(); }

    // The set is listed twice on purpose: a duplicate must count once, or Haste would double speed
    // twice and not stop at 6.
    static EffectsController& ControllerOf(AttributeSet& set)
    {
        auto& controller = Make<EffectsController>();
        controller.BeginPlay(Sample<EffectsConfig>("Effects"), {&set, &set});
        return controller;
    }

    void Cast(const std::string& id) { _effects.ActivateEffect(_hero.Object(), id); }

    // Relies on _hero, which the base class has already initialised by the time this runs.
    EffectsController& _effects = ControllerOf(_hero);
};

} // namespace

// Without CLAMP the value wins and drags the bound along: 50 - 70 gives -20 and the minimum
// becomes -20 too. With CLAMP the bound wins and the value stops at 0. Multiplying by 0 changes
// nothing and reports an error, yet the call still returns true.
TEST_F(Attributes, AClampedChangeStopsAtABoundAndAnyOtherMovesIt)
{
    const struct {
        AttributeModifier modifier;
        Attribute after;
    } cases[] = {
        {{HEALTH, SET, 150}, {HEALTH, 0, 150, 150}},      {{HEALTH, SET, 150, CLAMP}, {HEALTH, 0, 100, 100}},
        {{HEALTH, ADD, -70}, {HEALTH, -20, 100, -20}},    {{HEALTH, ADD, -70, CLAMP}, {HEALTH, 0, 100, 0}},
        {{HEALTH, MULTIPLY, 1.5F}, {HEALTH, 0, 100, 75}}, {{HEALTH, MULTIPLY, 0}, {HEALTH, 0, 100, 50}},
    };
    // Each case gets a new set, since an unclamped case would leave moved bounds behind for the
    // next one.
    for (const auto& c : cases) {
        AttributeSet& set = Fighter();
        EXPECT_TRUE(set.ApplyAttributeModifier(c.modifier));
        EXPECT_EQ(set.GetAttribute(HEALTH), c.after);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Multiply attribute bu 0 is not allowed yet:)"));
}

// The listener runs before the change and may edit the modifier in place: -40 becomes -5, so 45 is
// announced and not 10.
TEST_F(Attributes, AListenerMayRewriteAModifierButNotRedirectIt)
{
    AttributeModifier rewritten{HEALTH, ADD, -5};
    std::vector<float> announced;
    _hero.e_onPreAttributeChange.Subscribe(*this, [&](AttributeModifier& modifier) { modifier = rewritten; });
    _hero.e_onAttributeChange.Subscribe(
        *this, [&](Attribute now, AttributeModifier) { announced.push_back(now.currentValue); });

    EXPECT_TRUE(_hero.ApplyAttributeModifier({HEALTH, ADD, -40}));
    // The listener holds this variable by reference, so the second call receives a modifier for
    // speed while health is being changed. The mismatch refuses the whole change: nothing is
    // announced and speed keeps its 3.
    rewritten.attribute = SPEED;
    EXPECT_FALSE(_hero.ApplyAttributeModifier({HEALTH, ADD, -40}));

    EXPECT_THAT(announced, ElementsAre(45));
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to apply wrong modifier to the attribute!  MF: 2  ATTRIB: 1 ",
                                          "ApplyAttributeMF -> Bad Parameters!"));
}

// Adding a table discards the previous one, so health is gone afterwards. Within the new table the
// first entry of an id stays and a later one is skipped with two errors.
TEST_F(Attributes, ANewTableReplacesTheOldAndKeepsTheFirstOfAnId)
{
    _hero.AddAttributes({{7, 0, 9, 1}, {7, 0, 9, 2}});
    EXPECT_EQ(_hero.GetAttributeValue(7), 1);
    EXPECT_FALSE(_hero.ApplyAttributeModifier({HEALTH, ADD, 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Already has attribute: 7", "Unable to add attribute 7 -> skip...",
                                          "There is not atribute in set: 1"));
}

// Replacing an attribute is announced, removing one is not. Id 0 is refused, and reading a missing
// attribute gives an empty one; neither reports an error, unlike applying a modifier to a missing
// attribute.
TEST_F(Attributes, AnAttributeIsReplacedOrRemovedWithoutABackwardCallback)
{
    std::vector<Attribute> announced;
    _hero.e_onAttributeChange.Subscribe(*this, [&](Attribute now, AttributeModifier) { announced.push_back(now); });

    EXPECT_TRUE(_hero.SetAttribute({HEALTH, 0, 10, 5}));
    EXPECT_FALSE(_hero.SetAttribute({0, 0, 10, 5}));
    EXPECT_TRUE(_hero.RemoveAttribute(SPEED));
    EXPECT_FALSE(_hero.RemoveAttribute(SPEED));

    EXPECT_THAT(announced, ElementsAre(Attribute{HEALTH, 0, 10, 5}));
    EXPECT_FALSE(_hero.HasAttribute(SPEED));
    EXPECT_EQ(_hero.GetAttribute(SPEED), Attribute{});
    EXPECT_FALSE(_hero.ApplyAttributeModifier({SPEED, ADD, 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre("There is not atribute in set: 2"));
}

// The result keeps the type of the first modifier and gathers the flags. A MULTIPLY on either side
// multiplies the values, in list order: 2 * 3 = 6, and 5 * 2 + 1 = 11. Another attribute or a SET
// among the rest makes the result empty.
TEST_F(Attributes, ModifiersCombine)
{
    const struct {
        AttributeModifier first;
        std::vector<AttributeModifier> rest;
        AttributeModifier combined;
    } cases[] = {
        {{1, ADD, 5}, {{1, ADD, 3, CLAMP}}, {1, ADD, 8, CLAMP}},
        {{1, MULTIPLY, 2}, {{1, ADD, 3}}, {1, MULTIPLY, 6}},
        {{1, ADD, 5}, {{1, MULTIPLY, 2}, {1, ADD, 1}}, {1, ADD, 11}},
        {{1, ADD, 5}, {{2, ADD, 2}, {1, ADD, 1}}, {}},
        {{1, ADD, 5}, {{1, SET, 2}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeModifiersStatics::Combined(c.first, c.rest), c.combined);
}

// The hero is touched at 3 but not at 4, which fits the 3 given to Init plus the hero's 0.5, not
// the 1.0 of the constructor.
TEST_F(Attributes, AnAreaActsOnceForEachEntry)
{
    auto& area = Make<Collider2D>(1.0F, Collider2D::Role::Trigger);
    area.Object().Add<ApplyAttributeMFsOnTrigger2D>(area).Init(3, {HEALTH, ADD, -10});
    _hero.Object().Add<Collider2D>(0.5F);

    // The positions run outside, in, deeper in, out, in again. Only the two entries cost 10 health
    // each; staying inside and leaving cost nothing.
    for (const auto& [x, health] : {std::pair{4, 50}, {3, 40}, {0, 40}, {9, 40}, {1, 30}}) {
        _hero.Object().SetPosition({x, 0, 0});
        Step(2);
        EXPECT_EQ(_hero.GetAttributeValue(HEALTH), health) << x;
    }
}

// The parts are id, type, value and optional flags. Type and flags may be names or numbers, and
// names are case-sensitive. A bad flags part, even a trailing separator, drops all flags but keeps
// the modifier, whereas a bad id, type or value empties the result.
TEST_F(Effects, ModifierTextsAreParsed)
{
    const std::pair<const char*, AttributeModifier> cases[] = {
        {"3|ADD|2.5|CLAMP", {3, ADD, 2.5F, CLAMP}},
        {"3|2| +4 |CLAMP, CRIT", {3, MULTIPLY, 4, CLAMP | EPayloadFlags::CRIT}},
        {"3|SET|1|9", {3, SET, 1, CLAMP | EPayloadFlags::ICE}},
        {"3|ADD|2.5|CLAMP|", {3, ADD, 2.5F}},
        {"3|ADD|2.5|CLAMP,x", {3, ADD, 2.5F}},
        {"3|add|2.5", {}},
        {"3|ADD|2,5", {}},
        {"3|ADD|nan", {}},
        {"99999999999|ADD|1", {}},
        {"3|ADD", {}},
        {"", {}},
    };
    for (const auto& [text, modifier] : cases)
        EXPECT_EQ(EffectAttrbuteMF::GetMFFromString(text), modifier) << text;
}

// The new time is added to what is left. The effect still holds at 2 + 7.9 = 9.9 and is over at
// 10.1, which fits two stretches of 5. Speed reaches 6 once and does not stack, though the add
// event fires for both casts.
TEST_F(Effects, ASecondActivationOnlyExtendsATimedEffect)
{
    int activations = 0;
    _effects.e_onEffectAdd.Subscribe(*this, [&] { ++activations; });
    Cast("Haste");
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 3);
    Wait(2);
    Cast("Haste");
    Wait(7.9F);
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 6);
    Wait(0.2F);
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 3);
    EXPECT_EQ(activations, 2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// After a removal by id the later tick must not revert again, or speed would fall below 3.
TEST_F(Effects, RemovalRevertsOnceAndEndPlayNotAtAll)
{
    Cast("Haste");
    Step();
    _effects.RemoveEffectById("Haste");
    _effects.Tick(60);
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 3);
    _effects.RemoveEffectById("Haste");
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to remove effect with id: Haste -> There is no such effect!"));

    Cast("Haste");
    Step();
    // EndPlay drops running effects without reverting them. Speed stays 6 even after a new
    // BeginPlay and a wait longer than the effect.
    _effects.EndPlay();
    _effects.BeginPlay(Sample<EffectsConfig>("Effects"), {&_hero});
    Wait(6);
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 6);
}

// Haste doubles at its start and halves at its end, for the sets listed at that moment. The
// newcomer only sees the end, 3 / 2 = 1.5, and the deserter only the start, 3 * 2 = 6. Wound has
// no duration: it takes 30 health for good from the sets present.
TEST_F(Effects, ASetThatJoinsOrLeavesDuringAnEffectGetsOnlyItsOtherEnd)
{
    AttributeSet& newcomer = Fighter();
    AttributeSet& deserter = Fighter();
    _effects.AddNewSet(deserter);
    Cast("Haste");
    Cast("Wound");
    Step();
    EXPECT_TRUE(_effects.GetEffect("Haste"));
    EXPECT_FALSE(_effects.GetEffect("Wound")) << "an effect without a duration does not run";

    _effects.AddNewSet(newcomer);
    _effects.RemoveSetFromList(deserter);
    Wait(6);
    EXPECT_FALSE(_effects.GetEffect("Haste"));
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 3);
    EXPECT_EQ(newcomer.GetAttributeValue(SPEED), 1.5F);
    EXPECT_EQ(deserter.GetAttributeValue(SPEED), 6);
    EXPECT_EQ(_hero.GetAttributeValue(HEALTH), 20);
    EXPECT_EQ(deserter.GetAttributeValue(HEALTH), 20);
}

TEST_F(Effects, NothingComesOfAnUnusableEffectOrBeforeTheConfiguration)
{
    const auto& config = Sample<EffectsConfig>("Effects");
    EXPECT_FALSE(EffectStatics::Implementation("Later", config));
    EXPECT_FALSE(EffectStatics::Implementation("Unknown", config));
    // Must follow the two checks above, because without the singleton even a usable effect such as
    // Haste yields nothing.
    Configs::Destroy(true);
    EXPECT_FALSE(EffectStatics::Implementation("Haste", config));
    EXPECT_FALSE(SkillStatics::GetSkillImplementation("Charge", Sample<SkillsConfig>("Skills")));
}

// The template has to be registered before the cast that spawns it.
TEST_F(Effects, ASpawnArrivesWhereTheInstigatorStood)
{
    Templates::Register("Totem", {"Totem", [](SceneObject& object) { object.Add<Totem>(); }});
    _hero.Object().SetPosition({1, 2, 3});
    Cast("Totem");
    // Moves the hero between the cast and the step that creates the object, which shows that the
    // position is taken at the cast.
    _hero.Object().SetPosition({9, 9, 9});
    Step();

    const std::vector<Totem*> totems = SceneObject::FindAll<Totem>();
    ASSERT_EQ(totems.size(), 1U);
    EXPECT_EQ(totems[0]->Object().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(totems[0]->Instigator(), &_hero.Object());
}

// The first controller receives the skill's help and the second its harm: the hero's speed doubles
// with health untouched, while the enemy drops from 50 to 20.
TEST_F(Effects, ASkillHelpsAlliesHurtsEnemiesAndCoolsDown)
{
    const auto& skills = Sample<SkillsConfig>("Skills");
    AttributeSet& enemy = Fighter();
    ASkill charge = SkillStatics::GetSkillImplementation("Charge", skills).value();
    charge.Use(_hero.Object(), _effects, ControllerOf(enemy));
    Step();
    EXPECT_EQ(_hero.GetAttributeValue(SPEED), 6);
    EXPECT_EQ(_hero.GetAttributeValue(HEALTH), 50);
    Wait(10);
    EXPECT_EQ(enemy.GetAttributeValue(HEALTH), 20);

    // Only Update moves the cooldown; the wait of 10 above left it full. One unit leaves 0.75, so
    // the whole is 4, and overshooting by 9 stops at 0. An unknown skill id still gives a skill,
    // with no cooldown.
    charge.Update(1);
    EXPECT_EQ(charge.CooldownRemainedPercent(), 0.75F);
    charge.Update(9);
    EXPECT_EQ(charge.CooldownRemainedPercent(), 0);
    EXPECT_EQ(SkillStatics::GetSkillImplementation("Unknown", skills).value().CooldownRemainedPercent(), 0);
}

// Indexing effects stops at the first repeated id, so "b" behind it cannot be found. Indexing
// skills skips just the repeat and goes on to "b". Both report one error.
TEST_F(Effects, ARepeatedIdEndsTheEffectsButNotTheSkills)
{
    const auto effects = FromJson<EffectsConfig>(R"({"allEffects": [{"id": "a"}, {"id": "a"}, {"id": "b"}]})");
    EXPECT_EQ(effects.Get("a"), &effects.allEffects[0]);
    EXPECT_FALSE(effects.Get("b"));
    const auto skills = FromJson<SkillsConfig>(R"({"data": [{"id": "a"}, {"id": "a"}, {"id": "b"}]})");
    EXPECT_EQ(skills.GetData("a"), &skills.data[0]);
    EXPECT_TRUE(skills.GetData("b"));
    EXPECT_EQ(TakeErrors().size(), 2U);
}
