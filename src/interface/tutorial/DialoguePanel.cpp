#include "interface/tutorial/DialoguePanel.h"

#include "framework/text/StringUtility.h"

#include <QTextBoundaryFinder>

namespace {

constexpr Color UNSEEN{0, 0, 0, 0};

} // namespace

void DialoguePanel::DoText(std::string_view text, std::string dialogueKey)
{
    _lastDialogueKey = std::move(dialogueKey);
    _lastText = ToQt(text);
    _button->SetButton(text);
    _textInProcess = true;
    IsShown() ? UpdateAniamation() : Show();
    PrintText();
}

void DialoguePanel::PrintText()
{
    const auto length = static_cast<float>(_lastText.size());
    ShowTyped(0);
    _typing.Stop();
    _typing = Animate(0.0F, length, length / static_cast<float>(_textSpeed),
                      [this](float typed) { ShowTyped(TruncateToInt(typed)); })
                  .SetEase(Ease::Linear)
                  .InRealTime()
                  .OnComplete([this] { OnTextComplete(); });
}

void DialoguePanel::OnTextComplete()
{
    _typing.Stop();
    _content->SetText(_lastText.toStdString());
    _textInProcess = false;
}

void DialoguePanel::Click()
{
    _textInProcess ? OnTextComplete() : CallNext();
}

void DialoguePanel::CallNext()
{
    DialogueComplete.Raise(_lastDialogueKey);
}

void DialoguePanel::Awake()
{
    ShowHideAnimatedPanel::Awake();
    Container::Bind<DialoguePanel>(*this);
    _button->Clicked.Subscribe(*this, &DialoguePanel::Click);
}

void DialoguePanel::ShowTyped(qsizetype length)
{
    // The rest is laid out but unseen, so that no word jumps to the next line half typed.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, _lastText);
    letters.setPosition(length);
    const qsizetype cut = letters.isAtBoundary() ? length : letters.toPreviousBoundary();
    _content->SetText(_lastText.left(cut).toStdString() +
                      StringUtility::GetColoredString(_lastText.mid(cut).toStdString(), UNSEEN));
}
