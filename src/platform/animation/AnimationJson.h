// Animation clips and state machines as content: parsed from a JSON value (the scene reads the
// files of data/animations/ and hands the parsed value over). A bad value gives no result and an
// error naming the key path and the reason, for the loader to report with the file name.
//
// A clip:
//   { "length": 1.0,                                    optional; default: the last key or event
//     "curves": [
//       { "target": "Shine", "property": "position.x",  target: optional path below the object
//         "interpolation": "ease",                      smooth (default), linear, ease or step
//         "keys": [[0, -190], [1, 190]] },              [time, value] or [time, value, in, out]
//       { "property": "scale", "keys": [[0, 1], [0.1, [1.2, 0.8]], [0.25, 1]] },
//       { "target": "Face", "property": "color", "keys": [[0, "#ffffff"], [0.5, "#ff000080"]] } ],
//     "events": [ { "time": 0.5, "name": "Splash" } ] }
// Properties: position, scale (a number scales x and y alike), color ("#rrggbb", "#rrggbbaa" or
// [r, g, b(, a)] in 0..1) and one component of each ("position.x", "scale.y", "color.a"),
// rotation (degrees), opacity. Key times are seconds, 0 or more, increasing. "smooth" gives keys
// without tangents the slope between their neighbours; "ease" flat tangents; "step" holds each
// value to the next key; tangents given in a key always win.
//
// A state machine:
//   { "parameters": { "Show Popup": "bool", "Direction": "int", "Bounce": "trigger" },
//     "clips": { "show": { ...clip... }, "hide": { ...clip... } },   optional, named clips
//     "entry": "Hidden",                                            optional; default: the first state
//     "states": { "Hidden": { "clip": "hide" },                     clip: a name or a clip; optional
//                 "Shown":  { "clip": "show", "loop": false, "speed": 1 } },
//     "transitions": [
//       { "from": "Hidden", "to": "Shown", "when": [ { "param": "Show Popup", "is": true } ] },
//       { "from": "any", "to": "Shown", "when": [ { "param": "Bounce" } ], "toSelf": true },
//       { "from": "Shown", "to": "Hidden", "exitTime": 1 },
//       { "from": "Hidden", "to": "Shown", "when": [ { "param": "Direction", "op": ">", "value": 0 } ] } ] }
// Conditions: a bool with "is", a trigger by its name alone, an int with "op" (==, !=, >, <) and
// "value". A clip name is looked up in "clips" first, then through sharedClips. Unknown keys
// are errors (a misspelt key would otherwise be ignored silently).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/Json.h"

namespace oink {

class AnimationClip;
struct AnimatorStateMachine;

struct AnimationError {
    std::string where;   // the key path: "curves[2].keys[0]", "states.Shown.clip"; "top level"
    std::string reason;
};

/// Clips shared between machines, by name; returns nullptr for an unknown name.
using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

[[nodiscard]] std::shared_ptr<const AnimationClip> ParseAnimationClip(const Json& json, AnimationError& error);
/// The machine is the caller's to finish (AnimatorStateMachine::posesAlone) before it is shared.
[[nodiscard]] std::shared_ptr<AnimatorStateMachine> ParseAnimatorStateMachine(const Json& json, AnimationError& error,
                                                                             const ClipLookup& sharedClips = {});

}  // namespace oink
