#pragma once

#include "framework/ui/base/Widget.h"

/// The bars and columns that make way for the end of the game.
class GameplayInterface : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Hide()
    {
        for (QQuickItem* object : _objects)
            TweenScale(*object, 0, HIDE_SECONDS).OnComplete([object] { object->setVisible(false); });
    }

private:
    static constexpr float HIDE_SECONDS = 0.25F;

    TEMPLATE_LIST(QQuickItem, objects)
};
