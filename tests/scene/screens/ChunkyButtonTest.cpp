// The chunky buttons as the scene builds them: whatever a face carries (label, icon, selected
// mark, shine) sinks with it while pressed, and a selected mark shows on a selected button only.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/GenericButton.h"

namespace oink {
namespace {

std::vector<GenericButton*> ChunkyButtonsOf(World& world) {
    std::vector<GenericButton*> looks;
    world.ForEachObject([&](Object& o) {
        if (GenericButton* look = o.GetComponent<GenericButton>()) looks.push_back(look);
    });
    return looks;
}

using Drawn = std::vector<std::pair<const Object*, std::string>>;

// Every object drawn under the button's face, with its path from the button for messages.
void DrawnUnder(const Object& object, const std::string& path, Drawn& out) {
    for (const Transform* child : object.GetTransform().Children()) {
        const Object& o = child->GetObject();
        const std::string at = path + "/" + o.Name();
        if (o.GetComponent<Graphic>() != nullptr) out.emplace_back(&o, at);
        DrawnUnder(o, at, out);
    }
}

TEST(ChunkyButtons, EverythingOnAFaceSinksWithThePressAndComesBackUp) {
    GameHarness h;
    h.Frames(2);
    const std::vector<GenericButton*> looks = ChunkyButtonsOf(h.GetWorld());
    int checked = 0;
    for (GenericButton* look : looks) {
        Object& button = look->GetObject();
        // Shown, as its screen shows it: a button takes its rest positions when it first wakes.
        for (Transform* t = &button.GetTransform(); t != nullptr; t = t->Parent())
            if (!t->GetObject().ActiveSelf()) t->GetObject().SetActive(true);
        if (look->IsSelected()) continue;  // a selected button does not sink
        Drawn drawn;
        DrawnUnder(button, button.Name(), drawn);
        ASSERT_TRUE(look->buttonInfoGroup) << button.Name();
        const Object& group = look->buttonInfoGroup->GetObject();
        auto heights = [&] {
            std::vector<float> y;
            for (const auto& [o, path] : drawn) y.push_back(h.ScreenPoint(*o).y);
            return y;
        };
        const std::vector<float> rest = heights();
        const float groupRest = h.ScreenPoint(group).y;
        look->PointerDown();
        const std::vector<float> pressed = heights();
        const float sink = h.ScreenPoint(group).y - groupRest;  // pixels, downwards
        look->PointerUp();
        const std::vector<float> released = heights();
        if (sink == 0.0f) continue;  // drawn at no size now (a popup scaled away)
        ++checked;
        EXPECT_GT(sink, 0.0f) << button.Name();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(pressed[i] - rest[i], sink, 1e-3f) << drawn[i].second << " does not sink with its face";
            EXPECT_FLOAT_EQ(released[i], rest[i]) << drawn[i].second << " does not come back up";
        }
    }
    EXPECT_GE(checked, 20) << "of " << looks.size() << " chunky buttons";
}

TEST(ChunkyButtons, ASelectedMarkShowsOnASelectedButtonOnlyAndTheEquipButtonsHaveOne) {
    GameHarness h;
    std::set<std::string> marked;
    for (GenericButton* look : ChunkyButtonsOf(h.GetWorld())) {
        if (!look->selectedImage) continue;
        marked.insert(look->GetObject().Name());
        const Object& mark = *look->selectedImage;
        EXPECT_EQ(mark.ActiveSelf(), look->IsSelected()) << look->GetObject().Name();
        EXPECT_TRUE(mark.GetTransform().IsChildOf(look->buttonInfoGroup->GetTransform()))
            << look->GetObject().Name() << ": the mark sits in the group that sinks";
    }
    EXPECT_TRUE(marked.count("EquipButton")) << "the showcase's";
    EXPECT_TRUE(marked.count("PiggyEquipButton")) << "the piggy bank's";
}

}  // namespace
}  // namespace oink
