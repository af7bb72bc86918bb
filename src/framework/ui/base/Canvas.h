#pragma once

#include "engine/scene/Component.h"

#include <QQuickItem>

/// From back to front.
enum class CanvasLayer { Scene, DeveloperTools, Loading, Ads, Overlay };

/// Keeps a template on the screen for as long as its object lives.
class Canvas final : public Component {
public:
    explicit Canvas(QString templateName, CanvasLayer layer = CanvasLayer::Scene)
        : _templateName(std::move(templateName)), _layer(layer)
    {}

    template <class T = QQuickItem>
    T& Root() const
    {
        return dynamic_cast<T&>(*_root);
    }

private:
    void Awake() override;
    void OnDestroy() override;

    QString _templateName;
    CanvasLayer _layer;
    QQuickItem* _root = nullptr;
};
