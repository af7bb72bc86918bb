/*
 * Gives classes their QML properties, and defines the observable value behind one kind of them.
 * The macros for single items bind a plain pointer, which starts as null until the template fills
 * it. TEMPLATE_VALUE puts a TemplateValue behind its property instead, so that a write from QML
 * and an assignment in C++ take the same path and raise the same change signal.
 */
#pragma once

#include <QList>
#include <QQmlListProperty>

#include <functional>

// How a widget and its QML template meet. Each macro declares the QML property `name` and the field `_name`.

/// An item that the template must provide.
#define TEMPLATE_PART(Type, name)                                                                                      \
    Q_PROPERTY(Type* name MEMBER _##name REQUIRED)                                                                     \
    Type* _##name = nullptr;

/// An item that the template may provide.
#define TEMPLATE_OPTION(Type, name)                                                                                    \
    Q_PROPERTY(Type* name MEMBER _##name)                                                                              \
    Type* _##name = nullptr;

/// A list of items that the template provides.
#define TEMPLATE_LIST(Type, name)                                                                                      \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List)                                                            \
    QQmlListProperty<Type> name##List()                                                                                \
    {                                                                                                                  \
        return {this, &_##name};                                                                                       \
    }                                                                                                                  \
    QList<Type*> _##name;

/// A value that the template sets or shows. Assigning to the field updates the screen.
#define TEMPLATE_VALUE(Type, name, initial)                                                                            \
    Q_PROPERTY(Type name READ name##Read WRITE name##Write NOTIFY name##Changed)                                       \
    Q_SIGNAL void name##Changed();                                                                                     \
    Type name##Read() const                                                                                            \
    {                                                                                                                  \
        return _##name;                                                                                                \
    }                                                                                                                  \
    void name##Write(Type value)                                                                                       \
    {                                                                                                                  \
        _##name = value;                                                                                               \
    }                                                                                                                  \
    TemplateValue<Type> _##name{initial, [this] { Q_EMIT name##Changed(); }};

// A value that reports its own changes. TEMPLATE_VALUE gives it a callback that captures the
// owner's `this`, so it has to stay a member of that object.
template <class T>
class TemplateValue {
public:
    // The initial value is stored without calling `changed`, so nothing is signalled while the
    // owner is still being built.
    TemplateValue(T value, std::function<void()> changed) : _value(std::move(value)), _changed(std::move(changed)) {}
    // A copy would carry the callback of the first owner and signal on its behalf.
    TemplateValue(const TemplateValue&) = delete;

    TemplateValue& operator=(const T& value)
    {
        // The new value is in place before the callback runs, so a handler that reads the property
        // already sees it. Assigning an equal value is silent: going from 1 to 2 calls back once,
        // and 2 again does not. This also lets two properties that write to each other come to
        // rest.
        if (std::exchange(_value, value) != value)
            _changed();
        return *this;
    }

    // Hands out a copy, which lets the generated read method return the field directly as a T.
    operator T() const { return _value; }
    // This and the arrow give access without a copy. Both are const, so that the value cannot be
    // altered in place without its signal.
    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

private:
    T _value;
    std::function<void()> _changed;
};
