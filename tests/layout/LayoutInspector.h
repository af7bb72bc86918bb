#pragma once

#include <QQuickItem>
#include <QStringList>

#include <vector>

class GameDriver;
class Label;
class SimpleButton;

/// Measures what is on the screen against what a player has to be able to read, hit and have read aloud.
class LayoutInspector {
public:
    explicit LayoutInspector(GameDriver& driver);

    /// One line for each thing that is wrong.
    QStringList Inspect();

    /// The same for where one label's lines break.
    QStringList InspectWrapping(const Label& label);

private:
    /// A label's text as it has been set.
    struct Lettering {
        const Label* Owner;
        QRectF Area;
    };

    void InspectButton(SimpleButton& button);
    void InspectWording(const Label& label, const QQuickItem& body);
    void InspectFit(const Label& label, const QQuickItem& body);
    void InspectLines(const Label& label, const QQuickItem& body);
    void InspectOverlaps();
    void InspectWorldLabels();

    QRectF AreaOf(const QQuickItem& item, const QRectF& part) const;
    void Require(bool condition, const QQuickItem& item, const QString& complaint);

    GameDriver& _driver;
    const QQuickItem& _screen;
    const QQuickItem* _banner;
    std::vector<Lettering> _letterings;
    std::vector<Lettering> _worldLabels;
    /// The interface's panels and buttons over the world.
    std::vector<const QQuickItem*> _surfaces;
    QStringList _complaints;
};
