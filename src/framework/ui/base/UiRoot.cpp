/*
 * Builds items from QML templates held in the program's resources. CreateItem gets the component
 * from Template, which finds it by file name and caches it, and then creates the item in two
 * phases. A template that is missing or broken ends in an exception, while the engine's warnings
 * go to Faults.
 */
#include "framework/ui/base/UiRoot.h"

#include "engine/core/Faults.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace {

const QString MODULES_FOLDER = QStringLiteral(":/qt/qml/Stonevale");

} // namespace

UiRoot::UiRoot(QQmlEngine& qml, QQuickItem& screen) : _qml(qml), _screen(screen)
{
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml.setOutputWarningsToStandardError(false);
    QObject::connect(&qml, &QQmlEngine::warnings, &screen, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            Faults::Report(warning.toString().toStdString());
    });
}

QQuickItem& UiRoot::CreateItem(const QString& templateName, QQuickItem& parent)
{
    QQmlComponent& component = Template(templateName);
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(_qml.rootContext())) : nullptr;
    if (item) {
        // Both parents must be set before completeCreate, which leads to componentComplete and so
        // to a widget's BeginLife.
        item->setParent(&parent);
        item->setParentItem(&parent);
        component.completeCreate();
    }
    if (!item || component.isError())
        throw std::runtime_error((templateName + ": " + component.errorString().simplified()).toStdString());
    return *item;
}

QQmlComponent& UiRoot::Template(const QString& name)
{
    if (QQmlComponent* known = _templates.value(name))
        return *known;
    // The first match in any subfolder is taken, so template names should be unique across
    // modules.
    QDirIterator files(MODULES_FOLDER, {name + ".qml"}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        throw std::runtime_error("There is no template " + name.toStdString());
    // The screen owns the component, so the map keeps plain pointers.
    return *(_templates[name] = new QQmlComponent(&_qml, QUrl("qrc" + files.next()), &_screen));
}
