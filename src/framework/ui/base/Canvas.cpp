/*
 * Creates the template's root item under the screen on waking, stacked by its layer, and destroys
 * it with the component.
 */
#include "framework/ui/base/Canvas.h"

#include "framework/ui/base/UiRoot.h"
#include "framework/ui/base/Widget.h"

void Canvas::Awake()
{
    _root = &UiRoot::Create(_templateName, UiRoot::Get().Screen());
    _root->setZ(static_cast<qreal>(_layer));
}

void Canvas::OnDestroy()
{
    if (_root)
        Widget::Destroy(*_root);
}
