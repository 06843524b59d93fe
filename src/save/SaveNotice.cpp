// The notice shows at once, stays SHOW_SECONDS and fades; a second stop while it is up starts
// its time again with the new reason.
#include "save/SaveNotice.h"

#include <cctype>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "save/SaveManager.h"

namespace oink {

std::string SaveNotice::Sentence(const std::string& reason) {
    if (reason.empty()) return {};
    std::string sentence = reason;
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (sentence.back() != '.') sentence += '.';
    return sentence;
}

bool SaveNotice::Showing() const {
    const Object* p = panel.Get();
    return p != nullptr && p->ActiveSelf();
}

void SaveNotice::ListEmptyReferences(ReferenceList& out) const {
    out.Need(save, "save");
    out.Need(panel, "panel");
    out.Need(reason, "reason");
    out.Need(fade, "fade");
}

void SaveNotice::OnEnable() {
    if (SaveManager* s = save.Get()) token = s->ProgressNotKept.Subscribe([this] { Show(); });
}

void SaveNotice::OnDisable() {
    if (SaveManager* s = save.Get()) s->ProgressNotKept.Unsubscribe(token);
    token = 0;
}

void SaveNotice::Start() {
    // The save manager's first frame runs first: a session that keeps nothing from the start has
    // already said so, perhaps before this notice was listening.
    if (!Showing())
        if (const SaveManager* s = save.Get(); s != nullptr && !s->NotKeptReason().empty()) Show();
}

void SaveNotice::Show() {
    const SaveManager* s = save.Get();
    if (s == nullptr || s->NotKeptReason().empty()) return;
    if (Text* label = reason.Get()) label->text = Sentence(s->NotKeptReason());
    StopRoutine(showing);
    showing = StartRoutine(ShowForAWhile());
}

Routine SaveNotice::ShowForAWhile() {
    if (CanvasGroup* group = fade.Get()) group->alpha = 1.0f;
    if (Object* p = panel.Get()) p->SetActive(true);
    co_await WaitForSecondsRealtime(SHOW_SECONDS);
    const double fadeFrom = GetWorld().GetTime().UnscaledElapsed();
    for (double faded = 0.0; faded < FADE_SECONDS; faded = GetWorld().GetTime().UnscaledElapsed() - fadeFrom) {
        if (CanvasGroup* group = fade.Get()) group->alpha = static_cast<float>(1.0 - faded / FADE_SECONDS);
        co_await WaitForFrame();
    }
    if (Object* p = panel.Get()) p->SetActive(false);
    showing.Clear();
}

}  // namespace oink
