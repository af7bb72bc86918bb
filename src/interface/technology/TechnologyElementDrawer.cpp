/*
 * Shows the state of one technology element in a widget. Create ties the element's events to the
 * drawing methods, then runs both once for the first picture. From then on a change of the element
 * redraws its name, sprite and price, a change of its tree node moves the widget, and the end of
 * the element destroys it.
 */
#include "interface/technology/TechnologyElementDrawer.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TreeElement.h"
#include "engine/records/Enums.h"
#include "framework/text/StringUtility.h"
#include "framework/ui/base/UiRoot.h"
#include "session/turns/PlayersManager.h"

TechnologyElementDrawer& TechnologyElementDrawer::Create(QQuickItem& tree, TechnologyElement& element)
{
    auto& drawer = UiRoot::Create<TechnologyElementDrawer>("TechnologyElementDrawer", tree);
    drawer._element = &element;
    element.Updated.Subscribe(drawer, &TechnologyElementDrawer::Draw);
    element.TreeElement().Updated.Subscribe(drawer, &TechnologyElementDrawer::Place);
    element.Destroyed.Subscribe(drawer, [&drawer] { drawer.Destroy(); });
    drawer.Draw();
    drawer.Place();
    return drawer;
}

void TechnologyElementDrawer::Draw()
{
    const TechnologyInfo* technology = _element->TechnologyInfo();
    if (!technology)
        return;

    _isUnlocked = _element->IsUnlocked();
    _isShadowed = _element->IsShadowed();
    // The tutorial looks buttons up by this name: the type Mining gives "technologyMining", which
    // a stage waits for.
    _button->setObjectName("technology" + ToQt(EnumName(technology->Type)));
    _button->SetButton(technology->NameLocale());
    _button->SetSprite(_isShadowed ? technology->Shadow : technology->Icon);
    DrawPrice();
}

void TechnologyElementDrawer::DrawPrice()
{
    if (!_element->IsAvailable() || _element->IsUnlocked()) {
        // The affordable flag keeps its former value here, so it means something only beside a
        // price that is not empty.
        _price = QString();
        return;
    }
    const auto price = static_cast<float>(_element->PriceToPay());
    const Fraction& human = Container::Resolve<PlayersManager>().Player().Fraction();
    _price = ToQt(StringUtility::GetShortenStringValue(price, false, true));
    _isAffordable = human.CheckEnoughCurrency(CurrencyType::Gold, price);
}

void TechnologyElementDrawer::Place()
{
    // The node's position marks the widget's centre, so half the size is taken off: a widget of
    // 100 by 60 for a node at (300, 200) is placed at (250, 170).
    setPosition(ToQt(Vec2(_element->TreeElement().Position())) - boundingRect().center());
}
