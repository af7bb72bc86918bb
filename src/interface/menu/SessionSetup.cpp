/*
 * Lets the player choose culture, opponents, map, mode and epoch for a new game on two pages. Each
 * selector reports a position, its setter turns that into a value in the shared session settings,
 * and UpdateState draws everything again from those settings. The settings are thus the one record
 * of the choices, and the selectors only mirror them. A change of culture also moves the camera of
 * the ProjectionsController. Leaving and starting are only raised as events, for the owner to act
 * on.
 */
#include "interface/menu/SessionSetup.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "engine/assets/Assets.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "interface/menu/ProjectionsController.h"
#include "session/setup/SessionSettingsContainer.h"
#include "world/units/UnitSettings.h"

#include <numeric>

namespace {

template <class Key>
using Sprites = SerializableDictionary<Key, Sprite>;

// Sprites for difficulty, map and mode are looked up by value. Those for enemies and epochs are
// looked up by position, and their keys also decide what these two selectors offer.
struct SessionSetupSettings {
    LocaleKey FeaturePrefix;
    Sprites<AIType> DifficultySprites;
    Sprites<int> EnemiesCountSprites;
    Sprites<MapType> MapSprites;
    Sprites<GameMode> GameModeSprites;
    Sprites<int> EpochSprites;
    SerializableDictionary<int, LocaleKey> EpochNames;
};
BOOST_DESCRIBE_STRUCT(SessionSetupSettings, (),
                      (FeaturePrefix, DifficultySprites, EnemiesCountSprites, MapSprites, GameModeSprites, EpochSprites,
                       EpochNames))

const Tuning<SessionSetupSettings> SETTINGS("scene/SessionSetup");

// A value and the text key of its label. Its index in the table is the position that the selector
// uses.
template <class T>
struct Option {
    T Value;
    const char* Key;
};

// What each selector offers, by position.
constexpr std::array CULTURES{FractionType::None,   FractionType::Rome,   FractionType::Greece, FractionType::Aztec,
                              FractionType::Japan,  FractionType::Norway, FractionType::Persia, FractionType::Germany,
                              FractionType::Indian, FractionType::China};
constexpr Option<AIType> DIFFICULTIES[]{
    {AIType::None, "SID_RANDOM"}, {AIType::Light, "SID_EASY"}, {AIType::Mid, "SID_NORMAL"}, {AIType::Hard, "SID_HARD"}};
constexpr Option<GameMode> MODES[]{
    {GameMode::None, "SID_RANDOM"}, {GameMode::Domination, "SID_DOMITATION"}, {GameMode::Glory, "SID_GLORY"}};
constexpr Option<MapType> MAPS[]{
    {MapType::None, "SID_RANDOM"}, {MapType::Pangea, "SID_PANGEA"},           {MapType::InlandSea, "SID_INLAND_SEA"},
    {MapType::Bay, "SID_BAY"},     {MapType::Archipelago, "SID_ARCHIPELAGO"}, {MapType::Continents, "SID_CONTINENTS"}};
// Positions 0 and 1 are accepted; SetEcpoch throws for others.
constexpr int EPOCHS = 2;

// Numbers the options from zero: the four difficulties give 0, 1, 2, 3.
std::vector<int> PositionsOf(const auto& options)
{
    std::vector<int> positions(std::size(options));
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

bool Offers(const auto& options, int position)
{
    return position >= 0 && position < std::ssize(options);
}

/// A value that the selector does not offer leaves it as it is.
template <class T>
void ShowOption(NewGameSelector& selector, const auto& options, const Sprites<T>& sprites, T value)
{
    for (const int position : PositionsOf(options)) {
        if (options[position].Value == value)
            selector.Set(sprites[value], position, Locale::GetText(options[position].Key));
    }
}

} // namespace

void SessionSetup::Show()
{
    // A second call while the page is open must not restart the camera's slide.
    if (_showHidePanel->IsShown())
        return;
    _showHidePanel->Show();
    UpdateState();
    _projectionsController->Select(Choices().SelectedCulture(), true);
}

void SessionSetup::Hide()
{
    if (!_showHidePanel->IsShown())
        return;
    _showHidePanel->Hide();
    // Raised only when an open page closes, which is the owner's sign to bring its own page back.
    Left.Raise();
}

void SessionSetup::HideToNext()
{
    // Does not go through Hide, because that would raise Left and bring the title page back behind
    // the second page.
    _showHidePanel->SetBool("nextActive", true, false);
    _nextPanel->Show();
}

void SessionSetup::ShowFromNext()
{
    if (_showHidePanel->IsShown())
        return;
    _showHidePanel->SetBool("nextActive", false, true);
    _showHidePanel->Show();
    _nextPanel->Hide();
}

void SessionSetup::SetSelectedFraction(int position)
{
    // Read before the new culture is stored, since the direction of the slide depends on both.
    const int previous = GetFractionNum(Choices().SelectedCulture());
    if (position == previous || !Offers(CULTURES, position))
        return;
    Choices().SetCulture(CULTURES[position]);
    // The direction follows the position, not the arrow. From Rome at 1 to Greece at 2 the camera
    // goes forward, but wrapping from China at 9 to random at 0 takes it backward.
    _projectionsController->Select(CULTURES[position], position >= previous);
    UpdateState();
}

void SessionSetup::SetDifficulty(int position)
{
    if (Offers(DIFFICULTIES, position))
        Choices().SetDifficulty(DIFFICULTIES[position].Value);
    // Runs even when the position was refused: the selector has already turned by then, and
    // drawing it again returns it to the stored value.
    UpdateState();
}

void SessionSetup::SetEnemiesCount(int position)
{
    // The position is the stored number itself, with 0 for random, so no table is needed.
    Choices().SetPlayersCount(position);
    UpdateState();
}

void SessionSetup::SetMapType(int position)
{
    if (Offers(MAPS, position))
        Choices().SetMapType(MAPS[position].Value);
    UpdateState();
}

void SessionSetup::SetGameMode(int position)
{
    if (Offers(MODES, position))
        Choices().SetGameMode(MODES[position].Value);
    UpdateState();
}

void SessionSetup::SetEcpoch(int position)
{
    // Unlike the other setters, which ignore a position they do not offer, this one throws.
    if (position < 0 || position >= EPOCHS)
        throw std::out_of_range(fmt::format("Epoch at inexs {0} is not implemented", position));
    Choices().SetStartEpoch(position);
    UpdateState();
}

int SessionSetup::GetFractionNum(FractionType culture)
{
    // The search fails for a culture that is not on offer, such as NEUTRAL, and the caller gets an
    // exception instead of a wrong position.
    const auto* place = std::find(CULTURES.begin(), CULTURES.end(), culture);
    if (place == CULTURES.end())
        throw std::out_of_range("Fraction type not implemented");
    return static_cast<int>(place - CULTURES.begin());
}

void SessionSetup::Awake()
{
    Wire(*_fractionSelector, PositionsOf(CULTURES), &SessionSetup::SetSelectedFraction);
    Wire(*_difficultySelector, PositionsOf(DIFFICULTIES), &SessionSetup::SetDifficulty);
    // The positions are the keys of the sprites, so each count that can be reached has a picture.
    Wire(*_enemiesSelector, SETTINGS->EnemiesCountSprites.Keys(), &SessionSetup::SetEnemiesCount);
    Wire(*_mapsSelector, PositionsOf(MAPS), &SessionSetup::SetMapType);
    Wire(*_gameModeSelector, PositionsOf(MODES), &SessionSetup::SetGameMode);
    Wire(*_epochSelector, SETTINGS->EpochSprites.Keys(), &SessionSetup::SetEcpoch);

    _backButton->Clicked.Subscribe(*this, &SessionSetup::Hide);
    _nextButton->Clicked.Subscribe(*this, &SessionSetup::HideToNext);
    _backFromNextButton->Clicked.Subscribe(*this, &SessionSetup::ShowFromNext);
    _startButton->Clicked.Subscribe(*this, [this] { StartChosen.Raise(); });
}

// The positions are handed over before the first turn can happen, as a selector cannot step
// through an empty list.
void SessionSetup::Wire(NewGameSelector& selector, std::vector<int> positions, void (SessionSetup::*setter)(int))
{
    selector.SetPositions(std::move(positions));
    selector.Turned.Subscribe(*this, setter);
}

// Draws both pages from the settings. NewGameSelector::Set raises no event, so this cannot call
// the setters again.
void SessionSetup::UpdateState()
{
    ShowCulture();
    ShowWorld();
}

void SessionSetup::ShowCulture()
{
    const FractionType type = Choices().SelectedCulture();
    const FractionInfo& culture = *_globalSOContainer->Cultures->CulturesContainer[type];
    _fractionSelector->Set(culture.Icon, GetFractionNum(type), culture.NameLocale());

    // Built for the random culture as well, though its heading is dropped below, so that culture
    // needs a feature too.
    const std::string feature = StringUtility::GetColoredString(culture.Feature->NameLocale(), FromQt(_featureColor));
    const std::string heading = type == FractionType::None ? "" : SETTINGS->FeaturePrefix.Text() + feature + "\n";
    _featureDescription->SetText(heading + culture.DescriptionLocale());

    _unitRender->SetSprite(culture.UniqueUnit->MainMenuRender);
    _unitRender->SetTint(culture.UnitsMaterial);
    _unitName->SetText(culture.UniqueUnit->NameLocale());
    _unitAbiltyDescription->SetText(culture.UniqueUnit->AbilityDescriptionLocale());

    // Only the first technology is shown. A culture without one makes at() throw.
    const TechnologyInfo& technology = *culture.StartTechnologies.at(0);
    _techIcon->SetSprite(technology.MainMenuIcon);
    _techName->SetText(technology.NameLocale());
}

void SessionSetup::ShowWorld()
{
    const SessionSettingsContainer& choices = Choices();
    ShowOption(*_difficultySelector, DIFFICULTIES, SETTINGS->DifficultySprites, choices.SelectedDifficulty());
    ShowOption(*_mapsSelector, MAPS, SETTINGS->MapSprites, choices.SelectedMapType());
    ShowOption(*_gameModeSelector, MODES, SETTINGS->GameModeSprites, choices.SelectedGameMode());

    const int players = choices.SelectedPlayersCount();
    // A count without a sprite leaves the selector as it was. Only 0 gets a label; for other
    // counts the picture stands alone.
    if (const Sprite* sprite = SETTINGS->EnemiesCountSprites.Find(players))
        _enemiesSelector->Set(*sprite, players, players == 0 ? Locale::GetText("SID_RANDOM") : "");

    const int epoch = choices.SelectedEpoch();
    _epochSelector->Set(SETTINGS->EpochSprites[epoch], epoch, SETTINGS->EpochNames[epoch].Text());
}

SessionSettingsContainer& SessionSetup::Choices() const
{
    // The object that MainMenu resets and that later goes with the game, so a choice made here
    // needs no separate saving step.
    return *_globalSOContainer->CurrentSessionSettings;
}
