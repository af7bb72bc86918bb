#use CitiesSettings FractionFeature FractionInfo StatusKinds TechnologyInfo HexUpgradeFeature NaturalDisasters NegativeEvents PositiveEvents ProjectileTemplate UnitSettings

AssetKinds<GameEvent> GameEvent::Kinds()
{
    using Kind = AssetKind<GameEvent>;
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
