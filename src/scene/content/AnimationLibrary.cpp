// Reading the state machines and holding them to the parameters the code sets.
#include "scene/content/AnimationLibrary.h"

#include "model/AnimatorParameters.h"
#include "platform/animation/AnimationJson.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "scene/content/ContentReader.h"

namespace oink {

namespace {
using Type = AnimatorParameterType;

// Gives the word that Read puts in its error messages for a parameter type. The views point at
// string literals, so they stay valid after the call.
std::string_view TypeName(Type type) {
    switch (type) {
        case Type::Bool:
            return "bool";
        case Type::Int:
            return "int";
        case Type::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the three cases; it keeps every path returning a view.
    return "bool";
}
}  // namespace

// The table is built on the first call and then shared, so the returned reference stays good until
// the program shuts down. Its order is also the order in which Read loads the files, and so
// decides which bad file is reported first.
const std::vector<AnimationUse>& SceneAnimations() {
    namespace P = AnimParams;
    // An entry without the third value keeps posesAlone false. An empty parameter list, as for
    // "bubble_pop", still has its file loaded and validated. The type belongs to the machine and
    // not to the name: BOUNCE is a Bool for "generic_button" but a Trigger for "pig_bounce".
    static const std::vector<AnimationUse> uses{
        // The poses alone move the tab faces, the tutorial's panel, the logo's badge and the coinks'
        // scale: code moves only what is around them.
        {"menu_tab", {{std::string(P::TOGGLED), Type::Bool}}, true},
        {"list_entry", {{std::string(P::EVEN), Type::Bool}}},
        {"generic_button", {{std::string(P::BOUNCE), Type::Bool}}},
        {"popup", {{std::string(P::SHOW_POPUP), Type::Bool}}},
        {"rank_display",
         {{std::string(P::RANK_DEFAULT), Type::Bool},
          {std::string(P::RANK_FLASH), Type::Bool},
          {std::string(P::RANK_HIGHLIGHT), Type::Bool}}},
        {"next_level_meter", {{std::string(P::NEXT_LEVEL), Type::Int}}},
        {"pig_bounce", {{std::string(P::BOUNCE), Type::Trigger}}},
        {"sound_waves", {{std::string(P::PLAY_SOUND_WAVES), Type::Trigger}}},
        {"score_display", {{std::string(P::STRETCH), Type::Trigger}}},
        {"score_digit", {{std::string(P::BOUNCE_01), Type::Trigger}}},
        {"coin_counter", {{std::string(P::INCREASE), Type::Trigger}}},
        {"new_best", {{std::string(P::NEW_BEST), Type::Bool}}},
        {"tutorial_window", {{std::string(P::SHOW_POPUP), Type::Bool}}, true},
        {"tutorial_phone", {{std::string(P::PLAY), Type::Bool}}},
        {"tutorial_bounce", {}},
        {"leaderboard_pig", {{std::string(P::ROLL), Type::Bool}}},
        {"logo", {{std::string(P::SHOW), Type::Bool}, {std::string(P::MOVE_UP), Type::Bool}}, true},
        {"pig_body", {{std::string(P::BOUNCE), Type::Trigger}}},
        {"body_bounce", {{std::string(P::BOUNCE), Type::Trigger}}},
        {"coin",
         {{std::string(P::RELEASE), Type::Trigger},
          {std::string(P::COLLECTED), Type::Trigger},
          {std::string(P::RESET), Type::Trigger}},
         true},
        {"piggy_bank",
         {{std::string(P::SHAKE), Type::Int},
          {std::string(P::IS_ACTIVE), Type::Bool},
          {std::string(P::EXPLODE), Type::Trigger},
          {std::string(P::ROLL_AGAIN), Type::Trigger},
          {std::string(P::SHORT), Type::Trigger}}},
        {"tap_prompt", {{std::string(P::TAP), Type::Int}}},
        {"short_of_coinks", {{std::string(P::SHORT), Type::Trigger}}},
        {"price_tag", {{std::string(P::HIDE_PRICE), Type::Bool}}},
        {"coin_bar_pig", {{std::string(P::FULL), Type::Bool}}},
        {"coin_reward", {{std::string(P::COLLECT), Type::Bool}}},
        {"bubble_pop", {}},
    };
    return uses;
}

// For "coin" this gives "animations/coin.json", relative to the content folder.
std::string AnimationFile(std::string_view name) { return "animations/" + std::string(name) + ".json"; }

// Stops at the first fault. The library is a local until the end, so a throw leaves the caller
// with no half-filled one.
AnimationLibrary AnimationLibrary::Read(const std::string& folder) {
    AnimationLibrary library;
    for (const AnimationUse& use : SceneAnimations()) {
        const std::string file = AnimationFile(use.machine);
        const ContentNode root = ContentNode::LoadFile(folder, file);
        AnimationError error;
        auto machine = ParseAnimatorStateMachine(root.Raw(), error);
        if (!machine) throw ContentError(file, error.where, error.reason);
        std::string invalid;
        if (!machine->Validate(&invalid)) throw ContentError(file, "top level", invalid);
        // The check runs one way: a parameter the file defines but the table does not list passes
        // without complaint.
        for (const AnimatorParameter& wanted : use.quoted) {
            const AnimatorParameter* defined = machine->FindParameter(wanted.name);
            const std::string what = std::string(TypeName(wanted.type)) + " \"" + wanted.name + "\"";
            // This has to come before the type comparison, which reads through the pointer.
            if (defined == nullptr)
                throw ContentError(file, "parameters", "needs the " + what + ", which the game sets");
            // Types must match exactly, so a Bool in the file does not serve for a Trigger in the
            // table.
            if (defined->type != wanted.type)
                throw ContentError(file, "parameters." + wanted.name,
                                   "is a " + std::string(TypeName(defined->type)) + "; the game sets it as a " +
                                       std::string(TypeName(wanted.type)));
        }
        // Set before the move below, which empties the local pointer; the map then holds the
        // machine as const.
        machine->posesAlone = use.posesAlone;
        // emplace keeps the first entry for a repeated key, so machine names in the table need to
        // be distinct.
        library.machines.emplace(std::string(use.machine), std::move(machine));
    }
    return library;
}

// The map's transparent comparison lets find take the view without building a string. The caller
// shares ownership, so a machine can outlive the library.
std::shared_ptr<const AnimatorStateMachine> AnimationLibrary::Machine(std::string_view name) const {
    auto it = machines.find(name);
    // Only the loaded map is consulted, so a file that exists on disk but is not in the table is
    // refused too.
    if (it == machines.end()) throw ContentError(AnimationFile(name), "file", "is not one of the scene's animations");
    return it->second;
}

}  // namespace oink
