/*
 * Converts text, colours and points between the engine's types and Qt's through overloads, so that
 * the argument's type picks the conversion; text goes only towards Qt and is read as UTF-8.
 */
#pragma once

#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <string_view>

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color)
{
    return QColor::fromRgbF(color.R, color.G, color.B, color.A);
}

inline QPointF ToQt(Vec2 point)
{
    return {point.x, point.y};
}

inline Color FromQt(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline Vec2 FromQt(QPointF point)
{
    return {point.x(), point.y()};
}
