/*
 * Shows one choice and steps through the allowed positions, telling subscribers about turns by
 * arrow but not about calls to Set.
 */
#include "interface/menu/NewGameSelector.h"

void NewGameSelector::Set(const Sprite& sprite, int position, std::string_view text)
{
    _icon = ToQt(sprite.Name);
    _text = ToQt(text);
    _currentIndex = position;
}

void NewGameSelector::Awake()
{
    _pastButton->Clicked.Subscribe(*this, &NewGameSelector::Past);
    _nextButton->Clicked.Subscribe(*this, &NewGameSelector::Next);
}

void NewGameSelector::Turn(int direction)
{
    const auto count = std::ssize(_positions);
    const auto place = std::find(_positions.begin(), _positions.end(), _currentIndex) - _positions.begin();
    // Adding the count keeps the sum from going negative. With four positions, Past from place 0
    // gives (0 + 4 - 1) % 4 = 3. The list must not be empty.
    _currentIndex = _positions.at((place + count + direction) % count);
    Turned.Raise(_currentIndex);
}
