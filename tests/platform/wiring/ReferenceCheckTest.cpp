// The wiring check's walk: empty references of wired components, clip targets an animator cannot
// find and scroll views that cannot scroll, each named by the object's path; inactive objects too.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {
namespace {

// A walk over a world's objects returns one text line per wiring problem, made of the object's
// path, the component and the complaint. Door declares what it needs through ListEmptyReferences,
// and the first test fills its fields until nothing is reported. The second test gets its lines
// from an Animator and a ScrollView that are set up incompletely.
class Door : public Component, public WiredComponent {
public:
    Ref<Object> hinge;
    Ref<Object> knob;  // optional
    std::shared_ptr<int> key;
    std::array<Ref<Object>, 2> panes;
    // Leaving knob out is what makes it optional. The shared pointer is passed as a condition, and
    // NeedEach reports an empty array entry with its index, as in panes[1].
    void ListEmptyReferences(ReferenceList& out) const override {
        out.Need(hinge, "hinge");
        out.Need(key != nullptr, "key");
        out.NeedEach(panes, "panes");
    }
};

// Matches whole lines and ignores their order.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ReferenceCheck, ListsEveryEmptyReferenceByObjectPathAndField) {
    World world;
    Object& house = world.CreateObject("House");
    Object& room = world.CreateObject("Room", &house.GetTransform());
    Object& doorObject = world.CreateObject("Door", &room.GetTransform());
    Door& door = doorObject.AddComponent<Door>();
    // Filling only the first pane shows that entries are judged one by one.
    door.panes[0] = &house;
    room.SetActive(false);  // hidden objects are checked too

    const auto lines = FindEmptyReferences(world);
    EXPECT_TRUE(Has(lines, "House/Room/Door: Door.hinge is empty"));
    EXPECT_TRUE(Has(lines, "House/Room/Door: Door.key is empty"));
    EXPECT_TRUE(Has(lines, "House/Room/Door: Door.panes[1] is empty"));
    EXPECT_EQ(lines.size(), 3u) << "an optional reference and a set one are not listed";

    door.hinge = &room;
    door.key = std::make_shared<int>(1);
    door.panes[1] = &room;
    EXPECT_TRUE(FindEmptyReferences(world).empty());
    // Door is a child of Room and also refers to it as hinge and second pane. The frame is run
    // before checking so that the destruction has taken effect.
    world.Destroy(room);
    world.Frame(1.0 / 60.0);
    EXPECT_TRUE(FindEmptyReferences(world).empty()) << "a destroyed object is not walked";
}

TEST(ReferenceCheck, ListsClipTargetsThatAreMissingAndScrollViewsThatCannotScroll) {
    World world;
    Object& panel = world.CreateObject("Panel");
    panel.AddComponent<RectTransform>();
    auto clip = std::make_shared<AnimationClip>();
    // The curve targets an object named Shine, but Panel's only child is List.
    clip->AddCurve("Shine", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
    panel.AddComponent<Animator>().SetStateMachine(AnimatorStateMachine::SingleClip(clip, true));
    Object& list = world.CreateObject("List", &panel.GetTransform());
    list.AddComponent<RectTransform>();
    list.AddComponent<ScrollView>();

    const auto lines = FindEmptyReferences(world);
    // An ASSERT, because the lines are indexed below and a shorter list must end the test here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Panel: Animator: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Shine"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Panel/List: ScrollView: content is empty");
}

}  // namespace
}  // namespace oink
