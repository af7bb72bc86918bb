#pragma once

#include "framework/ui/base/Widget.h"
#include "ports/SideNoticesPort.h"

#include <optional>

enum class CloudTipAnimationType { FromLeft, FromRight, FromBottom, FromTop };

/// What a tip says, and the widget that it points at.
struct CloudTipInfo {
    Handle<Widget> Subject;
    CloudTipAnimationType AnimationType = CloudTipAnimationType::FromLeft;
    CloudTipContent TopContent;
    CloudTipContent BottomContent;
    CloudTipContent BottmRightContent;
};

/// The one floating tip. It closes whenever any panel opens or closes.
class CloudTip : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CloudTipBase)

public:
    static CloudTip* Instance() { return Container::Find<CloudTip>(); }

    /// Opens the tip, moves it to another subject, or closes it when it is open for this one.
    void MakeOf(CloudTipInfo cloudTipInfo);
    void Hide();

private:
    TEMPLATE_VALUE(qreal, openness, 0)
    TEMPLATE_VALUE(QPointF, slide, {}) ///< The side that it comes in from.
    TEMPLATE_VALUE(QString, topText, {})
    TEMPLATE_VALUE(QString, bottomText, {})
    TEMPLATE_VALUE(QString, bottomRightText, {})

    void Awake() override;
    void LateUpdate() override;
    void Show(CloudTipInfo info);
    void OnHidden();
    Tween Fade(qreal openness);

    /// While the tip is closing, the one that is to open next.
    std::optional<CloudTipInfo> _currentInfo;
    bool _isClosing = false;
};
