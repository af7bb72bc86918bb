/*
 * Pairs a text name with every concrete event class, so that an event asset can be created from
 * the name of its kind. GameEvent declares the function, but its body needs the full definition of
 * each class, which is why the table stands apart from GameEvent's other code.
 */
#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/statuses/StatusKinds.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "session/events/NaturalDisasters.h"
#include "session/events/NegativeEvents.h"
#include "session/events/PositiveEvents.h"
#include "world/combat/ProjectileTemplate.h"
#include "world/units/UnitSettings.h"

AssetKinds<GameEvent> GameEvent::Kinds()
{
    using Kind = AssetKind<GameEvent>;
    // A new concrete event needs an entry of its own here. The bases in between, such as
    // LandDisasterEvent and UnitMishapEvent, have none, because they still hold pure virtual
    // methods. The entries are in alphabetical order.
    return {
        Kind::Of<BarbariansEvent>("BarbariansEvent"),
        Kind::Of<CityDoubleIncomeEvent>("CityDoubleIncomeEvent"),
        Kind::Of<DarkAgeEvent>("DarkAgeEvent"),
        Kind::Of<EruptionEvent>("EruptionEvent"),
        Kind::Of<FireEvent>("FireEvent"),
        Kind::Of<FreeImprovmentEvent>("FreeImprovmentEvent"),
        Kind::Of<FreeTechnologyEvent>("FreeTechnologyEvent"),
        Kind::Of<FreeUnitEvent>("FreeUnitEvent"),
        Kind::Of<GoldenAgeEvent>("GoldenAgeEvent"),
        Kind::Of<GreatCommanderEvent>("GreatCommanderEvent"),
        Kind::Of<GreatRulerEvent>("GreatRulerEvent"),
        Kind::Of<GreatScientistEvent>("GreatScientistEvent"),
        Kind::Of<MapOpen>("MapOpen"),
        Kind::Of<PlagueEvent>("PlagueEvent"),
        Kind::Of<ResourceGift>("ResourceGift"),
        Kind::Of<RiotEvent>("RiotEvent"),
        Kind::Of<StarvationEvent>("StarvationEvent"),
        Kind::Of<TornadoEvent>("TornadoEvent"),
        Kind::Of<TsunamiEvent>("TsunamiEvent"),
        Kind::Of<UnitDamageEvent>("UnitDamageEvent"),
        Kind::Of<UnitDieEvent>("UnitDieEvent"),
    };
}
