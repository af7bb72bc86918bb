#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHideAnimatedPanel.h"
#include "framework/ui/text/Label.h"

#include <optional>

/// The adviser's speech box. It types a line out; a tap finishes the typing, and the next one the line. A line that
/// speaks of a place keeps the box clear of it.
class DialoguePanel : public ShowHideAnimatedPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(DialoguePanelBase)

public:
    /// With the line's key.
    CallbackList<const std::string&> DialogueComplete;

    void DoText(std::string_view text, std::string dialogueKey, std::optional<Vec3> subject = {});
    void PrintText();
    void OnTextComplete();
    void Click();
    void CallNext();

protected:
    void Awake() override;
    void Update() override;

private:
    TEMPLATE_PART(Label, content)
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(qreal, textSpeed, 60) ///< Characters per second.
    TEMPLATE_VALUE(bool, textInProcess, false)

    /// From the subject's centre to the far side of the ring of land around it, in the world.
    TEMPLATE_VALUE(qreal, subjectReach, 0)
    TEMPLATE_VALUE(bool, hasSubject, false)
    /// Where the subject and the ring around it will lie on the screen once the camera has come to rest.
    TEMPLATE_VALUE(qreal, subjectTop, 0)
    TEMPLATE_VALUE(qreal, subjectBottom, 0)

    void ShowTyped(qsizetype length);

    Tween _typing;
    QString _lastText;
    std::string _lastDialogueKey;
    std::optional<Vec3> _subject;
};
