// A small notice that tells the player, for a few seconds, that progress is not being kept and
// why (a full disk, a folder that takes no writes, a browser without storage). It listens to the
// save manager and shows each time saving stops working.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class CanvasGroup;
class SaveManager;
class Text;

class SaveNotice final : public Component, public WiredComponent {
public:
    /// Real seconds the notice stays, then the seconds it takes to fade: unaffected by a pause.
    static constexpr double SHOW_SECONDS = 6.0;
    static constexpr double FADE_SECONDS = 0.5;

    // Set with the scene.
    Ref<SaveManager> save;
    Ref<Object> panel;  ///< shown while the notice is up
    Ref<Text> reason;   ///< takes the save manager's reason
    Ref<CanvasGroup> fade;

    [[nodiscard]] bool Showing() const;
    /// The reason as the player reads it: "The disk is full."
    [[nodiscard]] static std::string Sentence(const std::string& reason);

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Show();
    Routine ShowForAWhile();

    EventToken token = 0;
    RoutineHandle showing;
};

}  // namespace oink
