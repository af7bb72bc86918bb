/*
 * Puts a tool's controls under _toolParent, so that Require can hide them together while the page
 * itself stays visible to show the hint.
 */
#include "devtools/cheats/CheatPage.h"

#include "devtools/controls/DevButtons.h"

SimpleButton& CheatPage::AddButton(std::string_view name, std::string_view caption, std::function<void()> action)
{
    return AddDevButton(*_toolParent, name, caption, std::move(action));
}

Dropdown& CheatPage::AddDropdown(std::string_view name)
{
    auto& dropdown = UiRoot::Create<Dropdown>("Dropdown", *_toolParent);
    dropdown.setObjectName(ToQt(name));
    return dropdown;
}

void CheatPage::Require(bool isMet, std::string_view hint)
{
    _toolParent->setVisible(isMet);
    SetMessage(isMet ? "" : hint);
}
