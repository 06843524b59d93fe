// Animation content files: a good clip and state machine come out as written (curve shapes,
// colours, named, inline and shared clips), and every bad value is refused with its key path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationJson.h"
#include "platform/animation/AnimatorStateMachine.h"

namespace oink {
namespace {

// Feeds JSON text to the clip and state machine parsers and checks both what they build and how
// they refuse. Parse turns a test's text into a Json value; a syntax error in that text fails the
// test on the spot and an empty Json is passed on. The first two tests compare the result of one
// good document with what it says. The last one walks tables of bad documents, where the parser
// must return null and fill in the expected path and reason.
Json Parse(const char* text) {
    auto json = ParseJson(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json.value_or(Json());
}

// One curve in the document can become several here ("scale" gives ScaleX and ScaleY), so a curve
// is looked up by its target and its single channel. The result points into the clip's own list,
// so the clip must outlive it; null means there is no such curve.
const ClipCurve* Find(const AnimationClip& clip, const std::string& target, ClipProperty property) {
    for (const ClipCurve& c : clip.Curves())
        if (c.target == target && c.property == property) return &c;
    return nullptr;
}

TEST(AnimationJsonTest, AClipComesOutAsWritten) {
    AnimationError error;
    const auto clip = ParseAnimationClip(Parse(R"({
        "curves": [
            {"target": "Panel/Shine", "property": "position.x", "interpolation": "linear", "keys": [[0, -190], [1, 190]]},
            {"property": "scale", "keys": [[0, 1], [0.5, [1.5, 0.5]], [1, 1]]},
            {"property": "rotation", "interpolation": "step", "keys": [[0, 0], [0.5, 90]]},
            {"property": "opacity", "interpolation": "ease", "keys": [[0, 0], [0.5, 1]]},
            {"target": "Face", "property": "color", "keys": [[0, "#ff000080"], [2, [0, 1, 0]]]},
            {"property": "position.y", "keys": [[0, 0, 0, 10], [1, 0]]}
        ],
        "events": [{"time": 1.5, "name": "Late"}, {"time": 0.25, "name": "Early"}]
    })"), error);
    // Stops the test here on a refusal, since every check below reads through the clip, and prints
    // the parser's own path and reason.
    ASSERT_NE(clip, nullptr) << error.where << ": " << error.reason;
    // No "length" is given, so it comes from the content: the colour key at 2 s lies later than
    // the event at 1.5 s.
    EXPECT_EQ(clip->Length(), 2.0f) << "the last key or event";
    // Counted in document order: position.x 1, scale 2 (x and y), rotation 1, opacity 1, color 4
    // (r, g, b, a) and position.y 1, ten in all.
    ASSERT_EQ(clip->Curves().size(), 1u + 2u + 1u + 1u + 4u + 1u);

    const ClipCurve* shine = Find(*clip, "Panel/Shine", ClipProperty::PositionX);
    ASSERT_NE(shine, nullptr);
    // A quarter of the way from -190 to 190 is -190 + 0.25 * 380 = -95.
    EXPECT_NEAR(shine->curve.Evaluate(0.25f), -95.0f, 1e-3f) << "linear";
    // The key at 0.5 s holds the pair [1.5, 0.5], which is split between the two scale curves.
    EXPECT_NEAR(Find(*clip, "", ClipProperty::ScaleX)->curve.Evaluate(0.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(Find(*clip, "", ClipProperty::ScaleY)->curve.Evaluate(0.0f), 1.0f, 1e-5f) << "a number scales both";
    EXPECT_NEAR(Find(*clip, "", ClipProperty::ScaleY)->curve.Evaluate(0.5f), 0.5f, 1e-5f);
    // The jump to 90 comes exactly at its key's time, so just before it the value is still 0, and
    // both checks can be exact.
    EXPECT_EQ(Find(*clip, "", ClipProperty::Rotation)->curve.Evaluate(0.49f), 0.0f) << "step holds";
    EXPECT_EQ(Find(*clip, "", ClipProperty::Rotation)->curve.Evaluate(0.5f), 90.0f);
    EXPECT_NEAR(Find(*clip, "", ClipProperty::Opacity)->curve.Evaluate(0.25f), 0.5f, 1e-5f) << "ease: the middle at half time";
    // A straight line from 0 to 1 over 0.5 s would already be at 0.1 here.
    EXPECT_LT(Find(*clip, "", ClipProperty::Opacity)->curve.Evaluate(0.05f), 0.05f) << "ease: a slow start";
    EXPECT_NEAR(Find(*clip, "Face", ClipProperty::ColorR)->curve.Evaluate(0), 1.0f, 1e-5f);
    // The last two digits of "#ff000080" are the alpha: hexadecimal 80 is 128 of 255.
    EXPECT_NEAR(Find(*clip, "Face", ClipProperty::ColorA)->curve.Evaluate(0), 128.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(Find(*clip, "Face", ClipProperty::ColorA)->curve.Evaluate(2), 1.0f, 1e-5f) << "[r, g, b] is opaque";
    // Both keys have the value 0, so a curve that ignored the tangent would stay flat. The
    // outgoing slope of 10 lifts it early on.
    EXPECT_GT(Find(*clip, "", ClipProperty::PositionY)->curve.Evaluate(0.1f), 0.5f) << "a given tangent wins";
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].name, "Early") << "events in time order";

    // A clip may have events and no curves, and an event exactly at the given length is accepted;
    // the table of bad clips below has one that lies past it.
    const auto sized = ParseAnimationClip(Parse(R"({"length": 3, "events": [{"time": 3, "name": "End"}]})"), error);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->Length(), 3.0f);
}

TEST(AnimationJsonTest, AStateMachineComesOutAsWritten) {
    auto shared = std::make_shared<AnimationClip>();
    // "show" is defined in the document's own "clips", while "wobble" is found only through this
    // lookup. It hands out one known pointer, so the check on states[2] can tell that the clip is
    // shared and not copied.
    const ClipLookup library = [&](std::string_view name) { return name == "wobble" ? shared : nullptr; };
    AnimationError error;
    const auto machine = ParseAnimatorStateMachine(Parse(R"({
        "parameters": {"Show Popup": "bool", "Direction": "int", "Bounce": "trigger"},
        "clips": {"show": {"curves": [{"property": "scale", "keys": [[0, 0], [0.3, 1]]}]}},
        "entry": "Hidden",
        "states": {
            "Shown": {"clip": "show", "loop": true, "speed": 2},
            "Hidden": {"clip": {"curves": [{"property": "scale", "keys": [[0, 0]]}]}},
            "Wobble": {"clip": "wobble"},
            "Empty": {}
        },
        "transitions": [
            {"from": "Hidden", "to": "Shown", "when": [{"param": "Show Popup", "is": true}]},
            {"from": "any", "to": "Wobble", "when": [{"param": "Bounce"}], "toSelf": true},
            {"from": "Wobble", "to": "Shown", "exitTime": 1},
            {"from": "Shown", "to": "Empty", "when": [{"param": "Direction", "op": ">", "value": -2}, {"param": "Show Popup", "is": false}]}
        ]
    })"), error, library);
    ASSERT_NE(machine, nullptr) << error.where << ": " << error.reason;
    ASSERT_EQ(machine->parameters.size(), 3u);
    EXPECT_EQ(machine->parameters[2].type, AnimatorParameterType::Trigger);
    ASSERT_EQ(machine->states.size(), 4u);
    // States keep the document's order, so Shown is 0 and Hidden is 1. An entry state other than
    // the first shows that the name was looked up.
    EXPECT_EQ(machine->entryState, 1);
    EXPECT_TRUE(machine->states[0].loop);
    EXPECT_EQ(machine->states[0].speed, 2.0f);
    EXPECT_NE(machine->states[1].clip, nullptr) << "an inline clip";
    EXPECT_EQ(machine->states[2].clip, shared) << "a shared clip";
    // A state without a clip is valid and has a null one.
    EXPECT_EQ(machine->states[3].clip, nullptr);
    ASSERT_EQ(machine->transitions.size(), 4u);
    // "any" is no state of its own: it becomes a marker value in place of a state index.
    EXPECT_EQ(machine->transitions[1].from, AnimatorTransition::ANY_STATE);
    EXPECT_TRUE(machine->transitions[1].canTransitionToSelf);
    EXPECT_TRUE(machine->transitions[2].hasExitTime);
    // Conditions keep the order of "when": the int test with its operator and value comes first,
    // then the bool test.
    const AnimatorCondition& direction = machine->transitions[3].conditions[0];
    EXPECT_EQ(direction.test, AnimatorCondition::Test::Greater);
    EXPECT_EQ(direction.value, -2);
    EXPECT_EQ(machine->transitions[3].conditions[1].test, AnimatorCondition::Test::IsFalse);
}

// Both strings are compared in full, so rewording a message or changing how a path is written
// means changing these tables too. A path joins object keys with dots and gives list positions in
// brackets, counted from 0: "curves[0].keys[1][0]" is the time of the second key of the first
// curve.
TEST(AnimationJsonTest, BadContentNamesItsKeyPathAndReason) {
    struct Case {
        const char* json;
        const char* where;
        const char* reason;
    };
    // Some neighbours fail for different reasons under one message: "#12345" has too few digits,
    // while "#12345g" has the right length but a letter that is no hexadecimal digit. A key of
    // three numbers is refused because a key has two or four. 1e300 is valid JSON but far beyond
    // what a float can hold.
    const Case clips[] = {
        {R"([1, 2])", "top level", "expected an object"},
        {R"({"curve": []})", "curve", "unknown key"},
        {R"({"curves": [{"property": "size", "keys": [[0, 1]]}]})", "curves[0].property", "unknown property \"size\""},
        {R"({"curves": [{"property": "opacity"}]})", "curves[0].keys", "missing"},
        {R"({"curves": [{"property": "opacity", "keys": []}]})", "curves[0].keys", "a curve needs at least one key"},
        {R"({"curves": [{"property": "opacity", "keys": [[0, 1], [0, 2]]}]})", "curves[0].keys[1][0]", "key times must increase"},
        {R"({"curves": [{"property": "opacity", "keys": [[-1, 1]]}]})", "curves[0].keys[0][0]", "must not be negative"},
        {R"({"curves": [{"property": "opacity", "keys": [[0, "x"]]}]})", "curves[0].keys[0][1]", "expected a number"},
        {R"({"curves": [{"property": "position", "keys": [[0, 1]]}]})", "curves[0].keys[0][1]", "expected [x, y]"},
        {R"({"curves": [{"property": "color", "keys": [[0, "#12345"]]}]})", "curves[0].keys[0][1]", "expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"curves": [{"property": "color", "keys": [[0, "#12345g"]]}]})", "curves[0].keys[0][1]", "expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"curves": [{"property": "opacity", "keys": [[0, 1, 2]]}]})", "curves[0].keys[0]", "expected [time, value] or [time, value, inTangent, outTangent]"},
        {R"({"curves": [{"property": "opacity", "interpolation": "bouncy", "keys": [[0, 1]]}]})", "curves[0].interpolation", "expected smooth, linear, ease or step"},
        {R"({"curves": [{"target": "Panel/", "property": "opacity", "keys": [[0, 1]]}]})", "curves[0].target", "a target is object names joined by '/'"},
        {R"({"length": 1, "events": [{"time": 2, "name": "Late"}]})", "events[0].time", "after the clip's end"},
        {R"({"events": [{"time": 0, "name": ""}]})", "events[0].name", "must not be empty"},
        {R"({"curves": [{"property": "opacity", "keys": [[1e300, 1]]}]})", "curves[0].keys[0][0]", "number out of range"},
    };
    for (const Case& c : clips) {
        // A new error for each case, so a path left by the case before cannot make this one pass.
        AnimationError error;
        EXPECT_EQ(ParseAnimationClip(Parse(c.json), error), nullptr) << c.json;
        EXPECT_EQ(error.where, c.where) << c.json;
        EXPECT_EQ(error.reason, c.reason) << c.json;
    }

    // One parameter of each type. The text ends in a comma because it is spliced in between the
    // opening brace and "states".
    const char* params = R"("parameters": {"Show": "bool", "Dir": "int", "Go": "trigger"}, )";
    // These are whole documents. The one that tests "Show" declares no parameters at all, which is
    // why the name is unknown there.
    const Case machines[] = {
        {R"({"states": {}})", "states", "a state machine needs at least one state"},
        {R"({"parameters": {"Show": "boolean"}, "states": {"A": {}}})", "parameters.Show", "expected bool, int or trigger"},
        {R"({"states": {"any": {}}})", "states.any", "\"any\" stands for every state and cannot name one"},
        {R"({"states": {"A": {"clip": "nope"}}})", "states.A.clip", "no clip named \"nope\""},
        {R"({"states": {"A": {"speed": -1}}})", "states.A.speed", "must not be negative"},
        {R"({"states": {"A": {"looping": true}}})", "states.A.looping", "unknown key"},
        {R"({"entry": "B", "states": {"A": {}}})", "entry", "no state named \"B\""},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})", "transitions[0].to", "no state named \"C\""},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A"}]})", "transitions[0]", "needs \"when\" conditions or an \"exitTime\""},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": [{"param": "Show", "is": true}]}]})",
         "transitions[0].when[0].param", "\"Show\" is not one of the parameters"},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "toSelf": true, "exitTime": 1}]})",
         "transitions[0].toSelf", "only a transition from \"any\" state can choose to restart its own"},
    };
    // Here json is a single condition, not a document; the loop below wraps it. The path ends at
    // the condition when its keys do not suit the parameter's type, and at one key when that key
    // is missing or has a bad value.
    const Case typed[] = {
        {R"({"param": "Show"})", "transitions[0].when[0].is", "missing"},
        {R"({"param": "Show", "is": 1})", "transitions[0].when[0].is", "expected true or false"},
        {R"({"param": "Show", "op": "==", "value": 1})", "transitions[0].when[0]", "a bool parameter is tested with \"is\" alone"},
        {R"({"param": "Go", "is": true})", "transitions[0].when[0]", "a trigger is tested by its name alone"},
        {R"({"param": "Dir", "op": ">=", "value": 1})", "transitions[0].when[0].op", "expected ==, !=, > or <"},
        {R"({"param": "Dir", "op": "==", "value": 1.5})", "transitions[0].when[0].value", "expected a whole number"},
        {R"({"param": "Dir", "is": true})", "transitions[0].when[0]", "an int parameter is tested with \"op\" and \"value\""},
    };
    for (const Case& c : machines) {
        AnimationError error;
        EXPECT_EQ(ParseAnimatorStateMachine(Parse(c.json), error), nullptr) << c.json;
        EXPECT_EQ(error.where, c.where) << c.json;
        EXPECT_EQ(error.reason, c.reason) << c.json;
    }
    for (const Case& c : typed) {
        // Builds a document with one state and one transition around the condition, so every path
        // in the table starts with "transitions[0].when[0]".
        const std::string json = std::string("{") + params + R"("states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": [)" +
                                 c.json + "]}]}";
        AnimationError error;
        EXPECT_EQ(ParseAnimatorStateMachine(Parse(json.c_str()), error), nullptr) << json;
        EXPECT_EQ(error.where, c.where) << json;
        EXPECT_EQ(error.reason, c.reason) << json;
    }
}

}  // namespace
}  // namespace oink
