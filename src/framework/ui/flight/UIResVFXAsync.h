#pragma once

#include "framework/ui/base/Picture.h"

#include <functional>

/// One icon of a reward: it jumps out of its bunch and flies to its counter.
class UIResVFXAsync : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIResVFXAsyncBase)

public:
    Picture& Image() const { return *_image; }

    /// Later icons start later. A bunch given here is destroyed together with the icon.
    void SetDistort(int index, Widget& destination, Widget* bunch, std::function<void()> onComplete = {});

private:
    TEMPLATE_PART(Picture, image)
    TEMPLATE_VALUE(QPointF, distortRange, QPointF(180, 150))
    TEMPLATE_VALUE(float, endScale, 0.3F)
    TEMPLATE_VALUE(float, smallDelay, 0.08F)
    TEMPLATE_VALUE(float, distortDuration, 0.35F)
    TEMPLATE_VALUE(float, pathDuration, 0.6F)
    TEMPLATE_VALUE(QPointF, middlePointOffset, QPointF(-1, -2))
    TEMPLATE_VALUE(QString, audioSound, {})

    void JumpOut();
    void Fly();
    void Arrive();

    Handle<Widget> _destination;
    Handle<Widget> m_bunch;
    std::function<void()> m_onCompleteAction;
};
