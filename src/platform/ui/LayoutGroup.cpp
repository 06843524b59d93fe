// Layout passes. A pass sizes the children it controls, lays out the child groups (which may
// change their own sizes through their fitters), fits its own element, then places the children.
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"

namespace oink {

namespace {

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};

Vec2 OwnSize(const Object& object) {
    const RenderBackend& screen = object.GetWorld().GetRender();
    const Rect r = RectTransform::LocalRectOf(object.GetTransform(), screen.ScreenWidth(), screen.ScreenHeight());
    return {r.width, r.height};
}

LayoutGroup* EnabledGroup(const Object& object) {
    LayoutGroup* g = object.GetComponent<LayoutGroup>();
    return g != nullptr && g->Enabled() ? g : nullptr;
}

// A record holds bit patterns, so equal means the pass would read exactly the same numbers.
void Put(std::vector<std::uint64_t>& out, float v) { out.push_back(FloatBits(v)); }
// Both floats' bits in one word (one load; the record only has to agree with itself).
std::uint64_t Pack(Vec2 v) {
    static_assert(sizeof(Vec2) == sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
void Put(std::vector<std::uint64_t>& out, Vec2 v) { out.push_back(Pack(v)); }

// The numbers a laid-out child contributes to a record, in their order there.
constexpr std::size_t CHILD_NUMBERS = 5;
std::array<std::uint64_t, CHILD_NUMBERS> ChildNumbers(const RectTransform& rt) {
    return {Pack(rt.anchorMin), Pack(rt.anchorMax), Pack(rt.pivot), Pack(rt.anchoredPosition), Pack(rt.sizeDelta)};
}
void Put(std::vector<std::uint64_t>& out, const void* p) { out.push_back(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

template <class Fn>
void LayoutGroup::ForEachLaidOut(Fn&& fn) const {
    for (const Transform* child : GetTransform().Children()) {
        Object& o = child->GetObject();
        if (!o.ActiveSelf() || o.IsDestroyed()) continue;
        if (RectTransform* rt = o.GetComponent<RectTransform>()) fn(*rt);
    }
}

int LayoutGroup::LaidOutCount() const {
    int n = 0;
    ForEachLaidOut([&n](RectTransform&) { ++n; });
    return n;
}

void LayoutGroup::Update() {
    // The top group of a nested set runs the pass for all of them.
    const Transform* parent = GetTransform().Parent();
    if (parent != nullptr && EnabledGroup(parent->GetObject()) != nullptr) return;
    if (atRest && remembered && GetWorld().HierarchyVersion() == rememberedAt && NumbersAsRemembered()) return;
    seen.clear();
    Record(GetObject(), seen);
    if (!atRest || seen != settled) {
        Rebuild(GetObject());
        settled.clear();
        Record(GetObject(), settled);
        // A pass that moved something may move it again (a fitter feeding back into a stretch).
        atRest = settled == seen;
    }
    Remember();
}

void LayoutGroup::Remember() {
    laidOut.clear();
    remembered = true;
    ForEachLaidOut([this](RectTransform& child) {
        laidOut.push_back(&child);
        if (EnabledGroup(child.GetObject()) != nullptr) remembered = false;  // nested: the whole record
    });
    fitter = GetObject().GetComponent<ContentSizeFitter>();
    rect = GetObject().GetComponent<RectTransform>();
    settledNumbers.clear();
    RecordNumbers(settledNumbers);
    rememberedAt = GetWorld().HierarchyVersion();
}

void LayoutGroup::RecordOwnNumbers(std::vector<std::uint64_t>& out) const {
    const RenderBackend& screen = GetWorld().GetRender();
    const Rect own = ownRect.LocalRectOf(GetTransform(), screen.ScreenWidth(), screen.ScreenHeight());
    Put(out, Vec2{own.width, own.height});
    RecordSettings(out);
    if (fitter != nullptr) out.push_back((fitter->fitWidth ? 2 : 0) | (fitter->fitHeight ? 4 : 0));
    if (rect != nullptr) Put(out, rect->sizeDelta);
}

void LayoutGroup::RecordNumbers(std::vector<std::uint64_t>& out) const {
    RecordOwnNumbers(out);
    for (const RectTransform* rt : laidOut)
        for (const std::uint64_t n : ChildNumbers(*rt)) out.push_back(n);
}

bool LayoutGroup::NumbersAsRemembered() const {
    // Compared in place: the children's part of the record is most of it.
    seen.clear();
    RecordOwnNumbers(seen);
    const std::size_t own = seen.size();
    if (settledNumbers.size() != own + laidOut.size() * CHILD_NUMBERS) return false;
    if (!std::equal(seen.begin(), seen.end(), settledNumbers.begin())) return false;
    const std::uint64_t* at = settledNumbers.data() + own;
    for (const RectTransform* rt : laidOut) {
        const auto child = ChildNumbers(*rt);
        if (!std::equal(child.begin(), child.end(), at)) return false;
        at += CHILD_NUMBERS;
    }
    return true;
}

void LayoutGroup::RecordSettings(std::vector<std::uint64_t>& out) const {
    Put(out, Vec2{padding.left, padding.right});
    Put(out, Vec2{padding.top, padding.bottom});
    out.push_back(static_cast<std::uint64_t>(childAlignment));
}

void LinearLayoutGroup::RecordSettings(std::vector<std::uint64_t>& out) const {
    LayoutGroup::RecordSettings(out);
    Put(out, spacing);
    out.push_back(vertical ? 1 : 0);
}

void GridLayoutGroup::RecordSettings(std::vector<std::uint64_t>& out) const {
    LayoutGroup::RecordSettings(out);
    Put(out, cellSize);
    Put(out, spacing);
    out.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(columns)));
}

// What Rebuild(root) reads, in the same walk: the group, its size, its fitter and rectangle, and
// for each child its switches, its rectangle's fields and, for a nested group, the same again.
void LayoutGroup::Record(const Object& root, std::vector<std::uint64_t>& out) {
    const LayoutGroup* group = EnabledGroup(root);
    Put(out, group);
    if (group == nullptr) return;
    Put(out, OwnSize(root));
    group->RecordSettings(out);
    const ContentSizeFitter* fitter = root.GetComponent<ContentSizeFitter>();
    const RectTransform* rect = root.GetComponent<RectTransform>();
    Put(out, fitter);
    Put(out, rect);
    if (fitter != nullptr) out.push_back((fitter->Enabled() ? 1 : 0) | (fitter->fitWidth ? 2 : 0) | (fitter->fitHeight ? 4 : 0));
    if (rect != nullptr) Put(out, rect->sizeDelta);
    const auto& children = root.GetTransform().Children();
    out.push_back(children.size());
    for (const Transform* child : children) {
        const Object& o = child->GetObject();
        Put(out, child);
        const bool laidOut = o.ActiveSelf() && !o.IsDestroyed();
        out.push_back(laidOut ? 1 : 0);
        if (!laidOut) continue;
        const RectTransform* rt = o.GetComponent<RectTransform>();
        Put(out, rt);
        if (rt == nullptr) continue;
        Put(out, rt->anchorMin);
        Put(out, rt->anchorMax);
        Put(out, rt->pivot);
        Put(out, rt->anchoredPosition);
        Put(out, rt->sizeDelta);
        Record(o, out);
    }
}

void LayoutGroup::Rebuild(Object& root) {
    LayoutGroup* group = EnabledGroup(root);
    if (group == nullptr) return;
    Vec2 size = OwnSize(root);
    // Children are anchored at the top-left first, keeping their size, so that what follows no
    // longer depends on this element's size.
    group->ForEachLaidOut([size](RectTransform& child) {
        if (child.anchorMin == TOP_LEFT && child.anchorMax == TOP_LEFT) return;
        child.sizeDelta = {(child.anchorMax.x - child.anchorMin.x) * size.x + child.sizeDelta.x,
                           (child.anchorMax.y - child.anchorMin.y) * size.y + child.sizeDelta.y};
        child.anchorMin = child.anchorMax = TOP_LEFT;
    });
    group->SizeChildren(size);
    group->ForEachLaidOut([](RectTransform& child) { Rebuild(child.GetObject()); });

    const ContentSizeFitter* fitter = root.GetComponent<ContentSizeFitter>();
    RectTransform* rect = root.GetComponent<RectTransform>();
    if (fitter != nullptr && fitter->Enabled() && rect != nullptr) {
        const Vec2 preferred = group->PreferredSize(size);
        // The size is the anchors' span plus sizeDelta, so only sizeDelta moves.
        if (fitter->fitWidth) {
            rect->sizeDelta.x += preferred.x - size.x;
            size.x = preferred.x;
        }
        if (fitter->fitHeight) {
            rect->sizeDelta.y += preferred.y - size.y;
            size.y = preferred.y;
        }
    }
    group->Place(size);
}

Vec2 LayoutGroup::PreferredSize() const { return PreferredSize(OwnSize(GetObject())); }

Vec2 LayoutGroup::PreferredSize(Vec2 size) const {
    const Vec2 block = BlockSize(size);
    return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

void LayoutGroup::PutAt(RectTransform& child, float left, float top) {
    const Vec2 s = child.sizeDelta;
    child.anchoredPosition = {left + child.pivot.x * s.x, -(top + (1.0f - child.pivot.y) * s.y)};
}

// The nine alignments run row by row, upper left first: the column and the row are the index
// in threes.
float LayoutGroup::AlignX() const { return 0.5f * static_cast<float>(static_cast<int>(childAlignment) % 3); }
float LayoutGroup::AlignY() const { return 0.5f * static_cast<float>(static_cast<int>(childAlignment) / 3); }

Vec2 LayoutGroup::BlockOrigin(Vec2 groupSize, Vec2 block) const {
    const float freeX = groupSize.x - padding.left - padding.right - block.x;
    const float freeY = groupSize.y - padding.top - padding.bottom - block.y;
    // A block larger than the room overflows to the right and downwards, never up past the top.
    return {padding.left + std::max(0.0f, freeX) * AlignX(), padding.top + std::max(0.0f, freeY) * AlignY()};
}

// A column runs along y and a row along x; "across" is the other axis.
void LinearLayoutGroup::StretchAcross(Vec2 size) {
    const float across = vertical ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    const float length = std::max(0.0f, across);
    const bool column = vertical;
    ForEachLaidOut([length, column](RectTransform& child) { (column ? child.sizeDelta.x : child.sizeDelta.y) = length; });
}

Vec2 LinearLayoutGroup::BlockSize(Vec2 /*size*/) const {
    float along = 0.0f, across = 0.0f;
    int n = 0;
    ForEachLaidOut([&](RectTransform& child) {
        along += vertical ? child.sizeDelta.y : child.sizeDelta.x;
        across = std::max(across, vertical ? child.sizeDelta.x : child.sizeDelta.y);
        ++n;
    });
    if (n > 1) along += spacing * static_cast<float>(n - 1);
    return vertical ? Vec2{across, along} : Vec2{along, across};
}

void LinearLayoutGroup::Place(Vec2 size) {
    const Vec2 origin = BlockOrigin(size, BlockSize(size));
    const float inner = vertical ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    float cursor = vertical ? origin.y : origin.x;
    // Each child is aligned across the axis on its own; the block as a whole along it.
    ForEachLaidOut([&](RectTransform& child) {
        const Vec2 s = child.sizeDelta;
        const float free = std::max(0.0f, inner - (vertical ? s.x : s.y));
        if (vertical) {
            PutAt(child, padding.left + free * AlignX(), cursor);
        } else {
            PutAt(child, cursor, padding.top + free * AlignY());
        }
        cursor += (vertical ? s.y : s.x) + spacing;
    });
}

int GridLayoutGroup::Columns(float groupWidth) const {
    if (columns > 0) return columns;
    const float inner = groupWidth - padding.left - padding.right;
    const float pitch = cellSize.x + spacing.x;
    const int fit = pitch > 0.0f ? static_cast<int>(std::floor((inner + spacing.x) / pitch + 1e-4f)) : 1;
    return std::max(1, fit);
}

void GridLayoutGroup::SizeChildren(Vec2 /*size*/) {
    const Vec2 cell = cellSize;
    ForEachLaidOut([cell](RectTransform& child) { child.sizeDelta = cell; });
}

Vec2 GridLayoutGroup::BlockSize(Vec2 size) const {
    const int n = LaidOutCount();
    if (n == 0) return {};
    const int cols = std::min(Columns(size.x), n);
    const int rows = (n + cols - 1) / cols;
    return {static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
            static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

void GridLayoutGroup::Place(Vec2 size) {
    const int cols = Columns(size.x);
    const Vec2 origin = BlockOrigin(size, BlockSize(size));
    int i = 0;
    ForEachLaidOut([&](RectTransform& child) {
        const int row = i / cols, col = i % cols;
        PutAt(child, origin.x + static_cast<float>(col) * (cellSize.x + spacing.x),
              origin.y + static_cast<float>(row) * (cellSize.y + spacing.y));
        ++i;
    });
}

}  // namespace oink
