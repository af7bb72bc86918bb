/*
 * Shows the chosen option on a button and rebuilds the unfolding list of entry buttons whenever
 * new options arrive; pressing an entry goes through Choose, which also folds the list.
 */
#include "devtools/controls/Dropdown.h"

#include "devtools/controls/DevButtons.h"

void Dropdown::Awake()
{
    _button->Clicked.Subscribe(*this, [this] { _isOpen = !_isOpen; });
}

void Dropdown::SetOptions(std::vector<DropdownOption> options)
{
    _options = std::move(options);
    for (QQuickItem* entry : _list->childItems())
        Destroy(*entry);

    for (int i = 0; i < std::ssize(_options); ++i) {
        const std::string name = fmt::format("{}{}", _button->objectName().toStdString(), i);
        SimpleButton& entry = AddDevButton(*_list, name, _options[i].Text, [this, i] { Choose(i); });
        entry.SetSprite(_options[i].Image);
        entry.setWidth(width());
    }
    // A choice past the end falls back to the first: index 5 of three options becomes 0. With no
    // options, Choose would read outside the list, so it is skipped.
    if (!_options.empty())
        Choose(_value < std::ssize(_options) ? _value : 0);
}

void Dropdown::Choose(int index)
{
    _value = index;
    _isOpen = false;
    _button->SetButton(_options[index].Text);
    _button->SetSprite(_options[index].Image);
}
