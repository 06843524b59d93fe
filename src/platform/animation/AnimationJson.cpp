// Animation content parsing. A small node type carries the key path; any fault throws a
// Failure that the two entry points catch and turn into the caller's error, so no exception
// leaves this file.
#include "platform/animation/AnimationJson.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorStateMachine.h"

namespace oink {

namespace {

// Turns a JSON value into a clip or a state machine, checking it on the way. A Node pairs each
// JSON value with its key path, and its readers throw a Failure carrying that path when the value
// has the wrong shape. ParseClip builds clips on their own or inside a machine, handing each curve
// to ParseCurve, which splits it into one curve per component. ParseMachine must read parameters,
// clips, states and then transitions, because each step looks names up in what the earlier ones
// stored.
struct Failure {
    std::string where;
    std::string reason;
};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

class Node {
public:
    Node(const Json& j, std::string p) : json(&j), path(std::move(p)) {}

    // Only the root node has an empty path, so it is reported as "top level".
    [[noreturn]] void Fail(const std::string& reason) const { throw Failure{path.empty() ? "top level" : path, reason}; }

    [[nodiscard]] const Json& Raw() const { return *json; }
    [[nodiscard]] const std::string& Path() const { return path; }
    // A value that is not an object counts as lacking the key. OnlyKeys, called first by the
    // parsers, has already refused such a value.
    [[nodiscard]] bool Has(std::string_view key) const { return json->is_object() && json->contains(key); }
    // A missing key is reported at its own path rather than its parent's: a first transition
    // without "to" gives "transitions[0].to" and "missing".
    [[nodiscard]] Node Key(std::string_view key) const {
        if (!json->is_object()) Fail("expected an object");
        const auto it = json->find(key);
        const std::string childPath = path.empty() ? std::string(key) : path + "." + std::string(key);
        if (it == json->end()) throw Failure{childPath, "missing"};
        return {*it, childPath};
    }
    [[nodiscard]] std::size_t Size() const {
        if (!json->is_array()) Fail("expected an array");
        return json->size();
    }
    // Checks neither the type nor the index. Callers go through Size() first, which fails on
    // anything but an array, and stay below the count it returns.
    [[nodiscard]] Node At(std::size_t i) const { return {(*json)[i], path + "[" + std::to_string(i) + "]"}; }
    /// The members of an object, in file order, as (name, node).
    template <class Fn>
    void ForEachMember(Fn&& fn) const {
        if (!json->is_object()) Fail("expected an object");
        for (auto it = json->begin(); it != json->end(); ++it)
            fn(it.key(), Node(it.value(), path.empty() ? it.key() : path + "." + it.key()));
    }
    void OnlyKeys(std::initializer_list<std::string_view> allowed) const {
        if (!json->is_object()) Fail("expected an object");
        for (auto it = json->begin(); it != json->end(); ++it) {
            bool known = false;
            for (std::string_view a : allowed) known = known || it.key() == a;
            // Goes through Key() so that the error names the unknown key's own path, not just the
            // object holding it.
            if (!known) Key(it.key()).Fail("unknown key");
        }
    }

    [[nodiscard]] float Number() const {
        if (!json->is_number()) Fail("expected a number");
        // Read as a double and checked before narrowing, so 1e39, which a float cannot hold, is
        // reported instead of being converted.
        const double v = json->get<double>();
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("number out of range");
        return static_cast<float>(v);
    }
    [[nodiscard]] float NonNegative() const {
        const float v = Number();
        if (v < 0.0f) Fail("must not be negative");
        return v;
    }
    [[nodiscard]] int Integer() const {
        if (!json->is_number_integer()) Fail("expected a whole number");
        // Read into a wider type first, so 3000000000 is caught as out of range rather than cut
        // down to some other int.
        const auto v = json->get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("number out of range");
        return static_cast<int>(v);
    }
    [[nodiscard]] bool Bool() const {
        if (!json->is_boolean()) Fail("expected true or false");
        return json->get<bool>();
    }
    [[nodiscard]] std::string String() const {
        if (!json->is_string()) Fail("expected a string");
        return json->get<std::string>();
    }
    [[nodiscard]] std::string Name() const {
        std::string s = String();
        if (s.empty()) Fail("must not be empty");
        return s;
    }

private:
    // Borrowed, not owned: the JSON value must outlive the node. Nodes live only while a parse
    // runs, and the results keep copies of what they need.
    const Json* json;
    std::string path;
};

// ---- clips ----

enum class ValueKind { Scalar, Pair, Scale, Colour };

// Maps a property name in the file to the clip properties it drives. The components stand in the
// order KeyValue fills its output, so component c takes out[c].
struct AnimatedProperty {
    std::string_view name;
    ValueKind kind;
    std::vector<ClipProperty> components;
};

const std::vector<AnimatedProperty>& Properties() {
    // Built on first use and never changed after, so ParseCurve can keep a pointer to an entry.
    static const std::vector<AnimatedProperty> properties = {
        {"position", ValueKind::Pair, {ClipProperty::PositionX, ClipProperty::PositionY}},
        {"position.x", ValueKind::Scalar, {ClipProperty::PositionX}},
        {"position.y", ValueKind::Scalar, {ClipProperty::PositionY}},
        {"scale", ValueKind::Scale, {ClipProperty::ScaleX, ClipProperty::ScaleY}},
        {"scale.x", ValueKind::Scalar, {ClipProperty::ScaleX}},
        {"scale.y", ValueKind::Scalar, {ClipProperty::ScaleY}},
        {"rotation", ValueKind::Scalar, {ClipProperty::Rotation}},
        {"opacity", ValueKind::Scalar, {ClipProperty::Opacity}},
        {"color", ValueKind::Colour, {ClipProperty::ColorR, ClipProperty::ColorG, ClipProperty::ColorB, ClipProperty::ColorA}},
        {"color.r", ValueKind::Scalar, {ClipProperty::ColorR}},
        {"color.g", ValueKind::Scalar, {ClipProperty::ColorG}},
        {"color.b", ValueKind::Scalar, {ClipProperty::ColorB}},
        {"color.a", ValueKind::Scalar, {ClipProperty::ColorA}},
    };
    return properties;
}

enum class Interpolation { Smooth, Linear, Ease, Step };

// Returns 0 to 15, or -1 for a character that is not a hex digit; both letter cases are accepted.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" into four channels.
void HexColour(const Node& n, float out[4]) {
    const std::string s = n.String();
    const char* expected = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') n.Fail(expected);
    // Opaque unless the eight-digit form overwrites it in the loop below.
    out[3] = 1.0f;
    // Two digits per channel after the '#': a length of 7 gives three rounds and 9 gives four.
    // "#ff000080" becomes 1, 0, 0 and 128 / 255, about 0.5.
    for (std::size_t c = 0; c * 2 + 1 < s.size(); ++c) {
        const int hi = HexDigit(s[c * 2 + 1]), lo = HexDigit(s[c * 2 + 2]);
        if (hi < 0 || lo < 0) n.Fail(expected);
        out[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
}

// One key's value, one number per component of the property.
void KeyValue(const Node& n, ValueKind kind, float out[4]) {
    // Writes only as many entries of out as the property has components; the rest keep what the
    // caller put there.
    switch (kind) {
        case ValueKind::Scalar: out[0] = n.Number(); return;
        case ValueKind::Scale:
            if (n.Raw().is_number()) {
                out[0] = out[1] = n.Number();
                return;
            }
            // A scale that is not a single number is read like a pair. The kind is still looked at
            // below, to word the error for the forms it allows.
            [[fallthrough]];
        case ValueKind::Pair:
            if (!n.Raw().is_array() || n.Size() != 2) n.Fail(kind == ValueKind::Pair ? "expected [x, y]" : "expected a number or [x, y]");
            out[0] = n.At(0).Number();
            out[1] = n.At(1).Number();
            return;
        case ValueKind::Colour:
            if (n.Raw().is_string()) {
                HexColour(n, out);
                return;
            }
            if (!n.Raw().is_array() || (n.Size() != 3 && n.Size() != 4)) n.Fail("expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
            // Three numbers leave alpha at 1; a fourth replaces it.
            out[3] = 1.0f;
            for (std::size_t i = 0; i < n.Size(); ++i) out[i] = n.At(i).Number();
            return;
    }
}

// Gives 0 when both arguments are the same key, as happens at the ends of a curve and with a
// single key, which avoids dividing by zero.
float Slope(const Keyframe& a, const Keyframe& b) { return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f; }

// Fills the tangents the file left out, by the curve's interpolation.
void FillTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given, Interpolation mode) {
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Tangents written in the file win, key by key, so one curve can mix given and computed
        // ones.
        if (given[i]) continue;
        Keyframe& k = keys[i];
        // At either end the missing neighbour is the key itself. Only times and values are read
        // from the neighbours, never their tangents, so filling the keys in place is harmless.
        const Keyframe& prev = keys[i == 0 ? 0 : i - 1];
        const Keyframe& next = keys[i + 1 < n ? i + 1 : i];
        switch (mode) {
            // For keys (0, 0), (1, 2) and (2, 6) the middle slope is 6 / 2 = 3, while the ends
            // take the slope of their only segment, 2 and 4.
            case Interpolation::Smooth: k.inTangent = k.outTangent = Slope(prev, next); break;
            case Interpolation::Linear:
                // Each side follows its own segment: with keys (0, 0), (1, 2) and (2, 6) the
                // middle key gets 2 in and 4 out. An end key uses its one segment for both sides.
                k.inTangent = i > 0 ? Slope(prev, k) : Slope(k, next);
                k.outTangent = i + 1 < n ? Slope(k, next) : k.inTangent;
                break;
            case Interpolation::Ease: k.inTangent = k.outTangent = 0.0f; break;
            case Interpolation::Step:
                k.inTangent = 0.0f;
                // The infinite out tangent stands for holding the value until the next key.
                k.outTangent = std::numeric_limits<float>::infinity();
                break;
        }
    }
}

void ParseCurve(const Node& n, AnimationClip& clip) {
    n.OnlyKeys({"target", "property", "interpolation", "keys"});
    std::string target;
    if (n.Has("target")) {
        const Node t = n.Key("target");
        target = t.String();
        // Refuses paths with an empty name in them, such as "/Shine", "Panel/" or "Panel//Shine".
        // The empty target is let through, as it means the animated object itself.
        if (!target.empty() && (target.front() == '/' || target.back() == '/' || target.find("//") != std::string::npos))
            t.Fail("a target is object names joined by '/'");
    }
    const Node p = n.Key("property");
    const std::string property = p.String();
    const AnimatedProperty* animated = nullptr;
    for (const AnimatedProperty& s : Properties())
        if (s.name == property) animated = &s;
    // The error sits on the "property" node, so its path leads to the misspelt name rather than to
    // the whole curve.
    if (animated == nullptr) p.Fail("unknown property " + Quoted(property));

    Interpolation mode = Interpolation::Smooth;
    if (n.Has("interpolation")) {
        const Node m = n.Key("interpolation");
        const std::string name = m.String();
        if (name == "smooth") mode = Interpolation::Smooth;
        else if (name == "linear") mode = Interpolation::Linear;
        else if (name == "ease") mode = Interpolation::Ease;
        else if (name == "step") mode = Interpolation::Step;
        else m.Fail("expected smooth, linear, ease or step");
    }

    const Node keys = n.Key("keys");
    const std::size_t count = keys.Size();
    if (count == 0) keys.Fail("a curve needs at least one key");
    const std::size_t parts = animated->components.size();
    std::vector<std::vector<Keyframe>> perComponent(parts);
    // One flag per key, not per component, because tangents written in a key are shared by all its
    // components.
    std::vector<bool> given(count, false);
    // Below any time NonNegative() lets through, so a first key at 0 passes the check for
    // increasing times.
    float lastTime = -1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Node k = keys.At(i);
        if (!k.Raw().is_array() || (k.Size() != 2 && k.Size() != 4)) k.Fail("expected [time, value] or [time, value, inTangent, outTangent]");
        const float time = k.At(0).NonNegative();
        // Equal times are refused too. This keeps the keys sorted and the time between neighbours
        // above zero, which Slope divides by.
        if (time <= lastTime) k.At(0).Fail("key times must increase");
        lastTime = time;
        float value[4] = {0, 0, 0, 0};
        KeyValue(k.At(1), animated->kind, value);
        Keyframe key{time, 0.0f, 0.0f, 0.0f};
        if (k.Size() == 4) {
            key.inTangent = k.At(2).Number();
            key.outTangent = k.At(3).Number();
            given[i] = true;
        }
        // The same key goes into each component's list with only the value changed: a "color"
        // curve of three keys ends up as four curves of three keys each.
        for (std::size_t c = 0; c < parts; ++c) {
            key.value = value[c];
            perComponent[c].push_back(key);
        }
    }
    for (std::size_t c = 0; c < parts; ++c) {
        // Runs once all keys are in, since a tangent may depend on the key after it.
        FillTangents(perComponent[c], given, mode);
        clip.AddCurve(target, animated->components[c], AnimationCurve(std::move(perComponent[c])));
    }
}

std::shared_ptr<AnimationClip> ParseClip(const Node& n) {
    n.OnlyKeys({"length", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    const bool hasLength = n.Has("length");
    // Set before the events are read, because their times are checked against it.
    if (hasLength) clip->SetLength(n.Key("length").NonNegative());
    if (n.Has("curves")) {
        const Node curves = n.Key("curves");
        for (std::size_t i = 0, count = curves.Size(); i < count; ++i) ParseCurve(curves.At(i), *clip);
    }
    if (n.Has("events")) {
        const Node events = n.Key("events");
        for (std::size_t i = 0, count = events.Size(); i < count; ++i) {
            const Node e = events.At(i);
            e.OnlyKeys({"time", "name"});
            const Node t = e.Key("time");
            const float time = t.NonNegative();
            // Checked only against a length the file gives; without one, Length() would be the
            // last key or event so far and wrongly refuse later events. An event exactly at the
            // end is allowed.
            if (hasLength && time > clip->Length()) t.Fail("after the clip's end");
            clip->AddEvent(time, e.Key("name").Name());
        }
    }
    return clip;
}

// ---- state machines ----

AnimatorParameterType ParameterType(const Node& n) {
    const std::string type = n.String();
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    n.Fail("expected bool, int or trigger");
}

// The declared type of the parameter decides which other keys are allowed, so the machine's
// parameters must be filled in before this is called.
AnimatorCondition ParseCondition(const Node& n, const AnimatorStateMachine& machine) {
    n.OnlyKeys({"param", "is", "op", "value"});
    const Node p = n.Key("param");
    AnimatorCondition c;
    c.parameter = p.Name();
    const AnimatorParameter* declared = machine.FindParameter(c.parameter);
    if (declared == nullptr) p.Fail(Quoted(c.parameter) + " is not one of the parameters");
    switch (declared->type) {
        case AnimatorParameterType::Bool:
            if (n.Has("op") || n.Has("value")) n.Fail("a bool parameter is tested with \"is\" alone");
            // Key() fails when "is" is absent, so a bool condition cannot quietly take a default.
            c.test = n.Key("is").Bool() ? AnimatorCondition::Test::IsTrue : AnimatorCondition::Test::IsFalse;
            break;
        case AnimatorParameterType::Trigger:
            if (n.Has("is") || n.Has("op") || n.Has("value")) n.Fail("a trigger is tested by its name alone");
            c.test = AnimatorCondition::Test::Triggered;
            break;
        case AnimatorParameterType::Int: {
            if (n.Has("is")) n.Fail("an int parameter is tested with \"op\" and \"value\"");
            const Node op = n.Key("op");
            const std::string o = op.String();
            if (o == "==") c.test = AnimatorCondition::Test::Equals;
            else if (o == "!=") c.test = AnimatorCondition::Test::NotEquals;
            else if (o == ">") c.test = AnimatorCondition::Test::Greater;
            else if (o == "<") c.test = AnimatorCondition::Test::Less;
            else op.Fail("expected ==, !=, > or <");
            c.value = n.Key("value").Integer();
            break;
        }
    }
    return c;
}

// Reserved word for a transition's "from". ParseMachine refuses a state of this name, so the two
// cannot be confused.
constexpr std::string_view ANY = "any";

// Turns a state name into its index. It finds only states already added to the machine, so it must
// run after all of them are read.
int StateIndex(const Node& n, const AnimatorStateMachine& machine) {
    const std::string name = n.String();
    const int index = machine.FindState(name);
    if (index < 0) n.Fail("no state named " + Quoted(name));
    return index;
}

AnimatorTransition ParseTransition(const Node& n, const AnimatorStateMachine& machine) {
    n.OnlyKeys({"from", "to", "when", "exitTime", "toSelf"});
    AnimatorTransition t;
    const Node from = n.Key("from");
    // A "from" that is not a string also goes to StateIndex, whose String() call reports the wrong
    // type.
    t.from = from.Raw().is_string() && from.String() == ANY ? AnimatorTransition::ANY_STATE : StateIndex(from, machine);
    t.to = StateIndex(n.Key("to"), machine);
    if (n.Has("when")) {
        const Node when = n.Key("when");
        for (std::size_t i = 0, count = when.Size(); i < count; ++i) t.conditions.push_back(ParseCondition(when.At(i), machine));
    }
    if (n.Has("exitTime")) {
        // A separate flag, because an exit time of 0 is valid and differs from having none.
        t.hasExitTime = true;
        t.exitTime = n.Key("exitTime").NonNegative();
    }
    if (n.Has("toSelf")) {
        const Node self = n.Key("toSelf");
        // Refused even when the value is false: the key has no meaning on a transition from a
        // named state.
        if (t.from != AnimatorTransition::ANY_STATE) self.Fail("only a transition from \"any\" state can choose to restart its own");
        t.canTransitionToSelf = self.Bool();
    }
    // Without either it would fire every frame.
    if (t.conditions.empty() && !t.hasExitTime) n.Fail("needs \"when\" conditions or an \"exitTime\"");
    return t;
}

std::shared_ptr<AnimatorStateMachine> ParseMachine(const Node& n, const ClipLookup& sharedClips) {
    n.OnlyKeys({"parameters", "clips", "entry", "states", "transitions"});
    auto machine = std::make_shared<AnimatorStateMachine>();
    if (n.Has("parameters"))
        n.Key("parameters").ForEachMember([&](const std::string& name, const Node& type) {
            if (name.empty()) type.Fail("a parameter needs a name");
            machine->parameters.push_back({name, ParameterType(type)});
        });

    // Needed only during the parse: states share ownership of the clips they use, and the others
    // go when this function returns. Unused clips are still parsed, so their faults are reported.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    if (n.Has("clips")) n.Key("clips").ForEachMember([&](const std::string& name, const Node& clip) { clips[name] = ParseClip(clip); });

    const Node states = n.Key("states");
    states.ForEachMember([&](const std::string& name, const Node& s) {
        if (name.empty() || name == ANY) s.Fail(name.empty() ? "a state needs a name" : "\"any\" stands for every state and cannot name one");
        s.OnlyKeys({"clip", "loop", "speed"});
        // Defaults for a state that gives only its name: no clip, no looping, normal speed.
        AnimatorState state{name, nullptr, false, 1.0f};
        if (s.Has("clip")) {
            const Node c = s.Key("clip");
            // An object is a clip written in place; anything else must be a string naming one.
            if (c.Raw().is_object()) {
                state.clip = ParseClip(c);
            } else {
                const std::string clipName = c.String();
                // The machine's own clips come first and hide a shared clip of the same name. The
                // lookup may be an empty function, so it is tested before the call.
                if (const auto it = clips.find(clipName); it != clips.end()) state.clip = it->second;
                else if (sharedClips) state.clip = sharedClips(clipName);
                // Covers both a lookup that returned nothing and the case of no lookup at all.
                if (state.clip == nullptr) c.Fail("no clip named " + Quoted(clipName));
            }
        }
        if (s.Has("loop")) state.loop = s.Key("loop").Bool();
        if (s.Has("speed")) state.speed = s.Key("speed").NonNegative();
        machine->AddState(std::move(state));
    });
    if (machine->states.empty()) states.Fail("a state machine needs at least one state");
    // Resolved after the states are in, since the entry is stored as an index. Without the key,
    // the machine's default entry stands.
    if (n.Has("entry")) machine->entryState = StateIndex(n.Key("entry"), *machine);

    if (n.Has("transitions")) {
        const Node transitions = n.Key("transitions");
        for (std::size_t i = 0, count = transitions.Size(); i < count; ++i)
            machine->transitions.push_back(ParseTransition(transitions.At(i), *machine));
    }
    std::string fault;
    if (!machine->Validate(&fault)) n.Fail(fault);  // the checks above should leave nothing here
    return machine;
}

}  // namespace

// Returns nullptr on a fault and fills in the error; on success the error is left untouched, so
// callers should test the result.
std::shared_ptr<const AnimationClip> ParseAnimationClip(const Json& json, AnimationError& error) {
    try {
        return ParseClip(Node(json, ""));
    } catch (const Failure& f) {
        error = {f.where, f.reason};
        return nullptr;
    }
}

// sharedClips is called only while this runs and is not kept; the machine holds on to the clips it
// returned.
std::shared_ptr<AnimatorStateMachine> ParseAnimatorStateMachine(const Json& json, AnimationError& error,
                                                                const ClipLookup& sharedClips) {
    try {
        return ParseMachine(Node(json, ""), sharedClips);
    } catch (const Failure& f) {
        error = {f.where, f.reason};
        return nullptr;
    }
}

}  // namespace oink
