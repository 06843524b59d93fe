// The animations of the scene's screens as content: one state machine per file in
// data/animations/, read and checked with the rest of the content. Each machine must define,
// with the right type, every parameter the game's code sets on the animators that play it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"

namespace oink {

struct AnimatorStateMachine;

/// A machine the scene plays and the parameters the game's code sets on its animators.
struct AnimationUse {
    std::string_view machine;  // data/animations/<machine>.json
    std::vector<AnimatorParameter> quoted;
    /// No code writes what its clips drive, so a held pose need not be written again each frame
    /// (AnimatorStateMachine::posesAlone).
    bool posesAlone = false;
};

/// Every machine the scene plays, with what the code quotes for it.
[[nodiscard]] const std::vector<AnimationUse>& SceneAnimations();

class AnimationLibrary {
public:
    /// Reads every machine of SceneAnimations from folder/animations/. A missing or bad file, an
    /// unplayable machine, or a quoted parameter it lacks throws ContentError naming the file.
    [[nodiscard]] static AnimationLibrary Read(const std::string& folder);
    /// The machine of that name; one outside SceneAnimations throws ContentError.
    [[nodiscard]] std::shared_ptr<const AnimatorStateMachine> Machine(std::string_view name) const;
    [[nodiscard]] std::size_t Count() const { return machines.size(); }

private:
    std::map<std::string, std::shared_ptr<const AnimatorStateMachine>, std::less<>> machines;
};

/// "animations/<name>.json", the path messages and loaders use.
[[nodiscard]] std::string AnimationFile(std::string_view name);

}  // namespace oink
