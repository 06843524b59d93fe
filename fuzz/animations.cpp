// A state machine's file: read and checked, then played for a few frames with every parameter it
// declares set and fired, or refused with the key path and the reason.
#include <memory>

#include "FuzzCheck.h"
#include "platform/animation/AnimationJson.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
// The targets the game's clips name most, so that curves find something to drive.
void Play(const std::shared_ptr<const oink::AnimatorStateMachine>& machine) {
    using namespace oink;
    World world;
    Object& root = world.CreateObject("Popup");
    root.AddComponent<Canvas>();
    for (const char* name : {"Window", "Backdrop", "Face", "Badge", "Ring", "Number"}) {
        Object& child = world.CreateObject(name, &root.GetTransform());
        child.AddComponent<RectTransform>();
        child.AddComponent<Image>();
    }
    Animator& animator = root.AddComponent<Animator>();
    animator.SetStateMachine(machine);
    for (int frame = 0; frame < 12; ++frame) {
        int i = 0;
        for (const AnimatorParameter& p : machine->parameters) {
            const bool on = ((frame + i++) % 3) != 0;
            switch (p.type) {
                case AnimatorParameterType::Bool: animator.SetBool(p.name, on); break;
                case AnimatorParameterType::Int: animator.SetInteger(p.name, frame % 4); break;
                case AnimatorParameterType::Trigger:
                    if (on) animator.SetTrigger(p.name);
                    break;
            }
        }
        world.Frame(frame % 2 == 0 ? 1.0 / 60.0 : 0.25);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oink::LogCapture quiet;
    oink::fuzz::ReadContent(data, size, "animations/fuzz.json", [](const oink::ContentNode& root) {
        oink::AnimationError error;
        const auto machine = oink::ParseAnimatorStateMachine(root.Raw(), error);
        if (!machine) {
            oink::fuzz::Check(!error.where.empty() && !error.reason.empty(), "a refusal names the place and the reason");
            return;
        }
        if (machine->Validate(nullptr)) Play(machine);
    });
    return 0;
}
