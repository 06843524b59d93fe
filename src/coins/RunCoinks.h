// The game-over plaque's line: how many coinks the run that just ended brought in. It reads the
// game controller's count whenever the plaque is shown.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Text;

class RunCoinks : public Component, public WiredComponent {
public:
    // Set with the scene.
    Ref<Text> label;

    /// "1 coink saved", "7 coinks saved".
    [[nodiscard]] static std::string Line(int coinks);

    void ListEmptyReferences(ReferenceList& out) const override { out.Need(label, "label"); }

protected:
    void OnEnable() override;
};

}  // namespace oink
