// Stops and their order. The walks here run on key presses and once a frame while the keyboard
// is in use; a mouse or touch player never pays for them.
#include "platform/ui/FocusStops.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace oink {

namespace {

// Below this opacity a control counts as faded out: a player sees nothing there.
constexpr float SEEN_ALPHA = 0.02f;

bool IsControl(const Component& c) {
    return dynamic_cast<const Button*>(&c) != nullptr || dynamic_cast<const Toggle*>(&c) != nullptr;
}

bool Live(const ScrollView* scroll) { return scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->content; }

// The opacity the groups on the object and above it leave.
float GroupAlpha(const Transform& from) {
    float alpha = 1.0f;
    for (const Transform* t = &from; t != nullptr; t = t->Parent())
        if (const CanvasGroup* group = t->GetObject().GetComponent<CanvasGroup>(); group != nullptr && group->Enabled())
            alpha *= group->alpha;
    return alpha;
}

// Whether anything of the object's subtree is drawn visibly; alpha already holds the object's groups.
bool Drawn(const Object& o, float alpha) {
    if (alpha < SEEN_ALPHA) return false;
    for (const auto& c : o.Components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get());
            g != nullptr && g->Enabled() && g->color.a * alpha >= SEEN_ALPHA)
            return true;
    for (const Transform* child : o.GetTransform().Children()) {
        const Object& below = child->GetObject();
        if (!below.ActiveSelf() || below.IsDestroyed()) continue;
        const CanvasGroup* group = below.GetComponent<CanvasGroup>();
        if (Drawn(below, group != nullptr && group->Enabled() ? alpha * group->alpha : alpha)) return true;
    }
    return false;
}

Rect ScreenRectOf(World& world, const Object& o) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    return rt != nullptr ? rt->ScreenRect(world.GetRender().ScreenWidth(), world.GetRender().ScreenHeight()) : Rect{};
}

// A pointer reaches the list's window: the middle of its part on the screen lands on the list.
bool ListReachable(World& world, const ScrollView& list) {
    const Rect screen{0.0f, 0.0f, static_cast<float>(world.GetRender().ScreenWidth()),
                      static_cast<float>(world.GetRender().ScreenHeight())};
    const Rect shown = IntersectRects(ScreenRectOf(world, list.GetObject()), screen);
    if (shown.width <= 0.0f || shown.height <= 0.0f) return false;
    const Graphic* hit = UiEventSystem::GraphicAt(world, shown.Center());
    return hit != nullptr && hit->GetTransform().IsChildOf(list.GetTransform());
}

float CentreY(const Rect& r) { return r.y + r.height * 0.5f; }

// Reading order: sorted by the centre's height, then each row (items whose centres lie within
// half the first one's height) from left to right. Returns each item's row, counted from 0.
template <class T, class RectOf>
std::vector<int> SortReading(std::vector<T>& items, RectOf rectOf) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return CentreY(rectOf(a)) < CentreY(rectOf(b)); });
    std::vector<int> rows(items.size(), 0);
    int row = 0;
    for (std::size_t start = 0; start < items.size(); ++row) {
        std::size_t end = start + 1;
        const Rect first = rectOf(items[start]);
        const float rowEdge = CentreY(first) + std::max(1.0f, first.height * 0.5f);
        while (end < items.size() && CentreY(rectOf(items[end])) <= rowEdge) ++end;
        const auto rowBegin = items.begin() + static_cast<std::ptrdiff_t>(start);
        const auto rowEnd = items.begin() + static_cast<std::ptrdiff_t>(end);
        std::stable_sort(rowBegin, rowEnd, [&](const T& a, const T& b) { return rectOf(a).x < rectOf(b).x; });
        for (std::size_t i = start; i < end; ++i) rows[i] = row;
        start = end;
    }
    return rows;
}

}  // namespace

bool FocusStops::Interactable(const Component& c) {
    if (const auto* b = dynamic_cast<const Button*>(&c)) return b->IsInteractable();
    if (const auto* t = dynamic_cast<const Toggle*>(&c)) return t->IsInteractable();
    return false;
}
ScrollView* FocusStops::ListOf(const Component& control) {
    const Transform* below = &control.GetTransform();
    for (const Transform* t = below->Parent(); t != nullptr; below = t, t = t->Parent()) {
        ScrollView* scroll = t->GetObject().GetComponent<ScrollView>();
        if (Live(scroll) && &scroll->content->GetTransform() == below) return scroll;
    }
    return nullptr;
}

bool FocusStops::Reachable(World& world, const Component& control) {
    if (!control.IsActiveAndEnabled()) return false;
    const Rect r = ScreenRectOf(world, control.GetObject());
    const Vec2 centre = r.Center();
    // Off the screen no pointer goes: a panel lowered out of sight is hit-tested all the same.
    if (r.width <= 0.0f || r.height <= 0.0f || centre.x < 0.0f || centre.y < 0.0f ||
        centre.x > static_cast<float>(world.GetRender().ScreenWidth()) ||
        centre.y > static_cast<float>(world.GetRender().ScreenHeight()))
        return false;
    return UiEventSystem::ControlAt(world, centre) == &control;
}

bool FocusStops::IsStop(World& world, const Component& control) {
    if (!control.IsAlive() || !IsControl(control) || !Interactable(control) ||
        !Drawn(control.GetObject(), GroupAlpha(control.GetTransform())))
        return false;
    if (Reachable(world, control)) return true;
    // An entry the list cuts off counts when its list's window can be reached; one in the window
    // must be reachable itself.
    const ScrollView* list = ListOf(control);
    if (list == nullptr || list->InView(control.GetTransform())) return false;
    const Rect r = ScreenRectOf(world, control.GetObject());
    return r.width > 0.0f && r.height > 0.0f && ListReachable(world, *list);
}

// Every stop in reading order, a list's entries together at the place of its window.
std::vector<FocusStop> FocusStops::InReadingOrder(World& world) {
    std::vector<FocusStop> found;
    world.ForEachObject([&](Object& o) {
        if (!o.ActiveInHierarchy() || o.GetComponent<RectTransform>() == nullptr) return;
        for (const auto& c : o.Components())
            if (IsControl(*c) && IsStop(world, *c))
                found.push_back({c.get(), ScreenRectOf(world, o), ListOf(*c), 0});
    });
    // A block is a control outside any list, or a whole list at its window's place.
    struct Block {
        Rect screen;
        ScrollView* list;
        FocusStop single;
    };
    std::vector<Block> blocks;
    for (const FocusStop& c : found) {
        if (c.list == nullptr) {
            blocks.push_back({c.screen, nullptr, c});
        } else if (std::none_of(blocks.begin(), blocks.end(), [&](const Block& b) { return b.list == c.list; })) {
            blocks.push_back({ScreenRectOf(world, c.list->GetObject()), c.list, {}});
        }
    }
    const std::vector<int> blockRows = SortReading(blocks, [](const Block& b) { return b.screen; });
    std::vector<FocusStop> ordered;
    ordered.reserve(found.size());
    int row = -1;
    int lastBlockRow = -1;
    bool afterList = false;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].list == nullptr) {
            if (blockRows[i] != lastBlockRow || afterList) ++row;
            ordered.push_back(blocks[i].single);
            ordered.back().row = row;
            afterList = false;
        } else {
            std::vector<FocusStop> entries;
            for (const FocusStop& c : found)
                if (c.list == blocks[i].list) entries.push_back(c);
            const std::vector<int> entryRows = SortReading(entries, [](const FocusStop& c) { return c.screen; });
            const int base = row + 1;
            for (std::size_t e = 0; e < entries.size(); ++e) {
                entries[e].row = base + entryRows[e];
                row = std::max(row, entries[e].row);
                ordered.push_back(entries[e]);
            }
            afterList = true;
        }
        lastBlockRow = blockRows[i];
    }
    return ordered;
}

}  // namespace oink
