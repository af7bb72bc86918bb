/*
 * Separates what a manager needs of a panel from the base that keeps its state. Show and Close
 * each open a phase and hand over to a start hook; the finish hook ends the phase.
 */
#pragma once

#include "framework/ui/base/Widget.h"

#include <functional>

/// A panel as the one who manages it sees it.
class IPanel {
public:
    using CloseStartCallback = std::function<void(IPanel&)>;
    using CloseFinishCallback = std::function<void(IPanel&, bool isDeleted)>;

    virtual ~IPanel() = default;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual QQuickItem& GetGameObject() = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    // Each call replaces the earlier pair. An empty callback is skipped.
    virtual void InitCloseCallbacksInUIManager(CloseStartCallback onStart, CloseFinishCallback onFinish) = 0;
};

/// A panel that ignores requests while it is opening or closing. Its heirs animate both and say when they are done.
class Panel : public Widget, public IPanel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show() override;
    void Close() override;
    QQuickItem& GetGameObject() final { return *this; }
    bool IsShowing() const final { return IsShowingAnim; }
    bool IsClosing() const final { return IsClosingAnim; }
    bool IsCanCloseByBack() const final { return _isCanCloseByBack; }
    void InitCloseCallbacksInUIManager(CloseStartCallback onStart, CloseFinishCallback onFinish) final;

    bool IsPanelShown() const { return _isPanelShown; }
    virtual bool IsDeleteOnClose() const { return false; }

protected:
    // After this, OnShowFinish has to be reached, or Show and Close go on returning early.
    virtual void OnShowStart() {}
    virtual void OnShowFinish() { IsShowingAnim = false; }
    virtual void OnCloseStart();
    // An override must call this one, since it ends the closing phase and reports to the manager.
    virtual void OnCloseFinish();

private:
    TEMPLATE_VALUE(bool, isCanCloseByBack, false)

    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    // True from the start of showing to the end of closing, so through both animations.
    bool _isPanelShown = false;
};
