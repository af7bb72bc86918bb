#include "interface/tutorial/DialoguePanel.h"

#include "engine/drawing/Camera.h"
#include "framework/text/StringUtility.h"
#include "framework/ui/base/UiRoot.h"
#include "world/camera/CameraContolller.h"

#include <QTextBoundaryFinder>

namespace {

constexpr Color UNSEEN{0, 0, 0, 0};

} // namespace

void DialoguePanel::DoText(std::string_view text, std::string dialogueKey, std::optional<Vec3> subject)
{
    _lastDialogueKey = std::move(dialogueKey);
    _subject = subject;
    Update();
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
    EnableUpdate();
}

void DialoguePanel::Update()
{
    const CameraContolller* camera = CameraContolller::Instance();
    _hasSubject = _subject && camera;
    if (!_hasSubject)
        return;
    // The camera glides to what it looks at and holds that at the same place of the screen. Nothing is any nearer
    // nor farther in its view, so the subject will lie where it lies now from that, moved by the rest of the glide.
    const Camera& view = camera->Camera();
    const Vec2 centre =
        camera->FocusOnScreen() + view.WorldToScreen(*_subject) - view.WorldToScreen(camera->ClampPosition());
    const Vec3 reach{0, 0, *_subjectReach};
    const float rise = std::abs(view.WorldToScreen(*_subject + reach).y - view.WorldToScreen(*_subject).y);
    const QQuickItem& screen = UiRoot::Get().Screen();
    _subjectTop = mapFromItem(&screen, ToQt(centre - Vec2{0, rise})).y();
    _subjectBottom = mapFromItem(&screen, ToQt(centre + Vec2{0, rise})).y();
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
