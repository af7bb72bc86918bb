#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHideAnimatedPanel.h"
#include "framework/ui/text/Label.h"

/// The adviser's speech box. It types a line out; a tap finishes the typing, and the next one the line.
class DialoguePanel : public ShowHideAnimatedPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(DialoguePanelBase)

public:
    /// With the line's key.
    CallbackList<const std::string&> DialogueComplete;

    void DoText(std::string_view text, std::string dialogueKey);
    void PrintText();
    void OnTextComplete();
    void Click();
    void CallNext();

protected:
    void Awake() override;

private:
    TEMPLATE_PART(Label, content)
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(qreal, textSpeed, 60) ///< Characters per second.
    TEMPLATE_VALUE(bool, textInProcess, false)

    void ShowTyped(qsizetype length);

    Tween _typing;
    QString _lastText;
    std::string _lastDialogueKey;
};
