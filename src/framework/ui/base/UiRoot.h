#pragma once

#include "engine/core/Container.h"

#include <QHash>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

class QQmlComponent;

/// The interface's place in the window, and the maker of widgets from their templates.
class UiRoot {
public:
    /// `screen` fills the window and is measured in interface units.
    UiRoot(QQmlEngine& qml, QQuickItem& screen);

    static UiRoot& Get() { return Container::Resolve<UiRoot>(); }
    QQuickItem& Screen() const { return _screen; }

    /// Makes "<templateName>.qml" inside the parent. Throws when the template is broken or is no T.
    template <class T = QQuickItem>
    static T& Create(const QString& templateName, QQuickItem& parent)
    {
        if (T* item = qobject_cast<T*>(&Get().CreateItem(templateName, parent)))
            return *item;
        throw std::logic_error("The template is of another class: " + templateName.toStdString());
    }

private:
    QQuickItem& CreateItem(const QString& templateName, QQuickItem& parent);
    QQmlComponent& Template(const QString& name);

    QQmlEngine& _qml;
    QQuickItem& _screen;
    QHash<QString, QQmlComponent*> _templates;
};
