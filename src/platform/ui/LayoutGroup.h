// Layout groups place the children of a UI element in a column, a row or a grid, and tell a
// ContentSizeFitter on the same element how big the children make it (the content of a
// ScrollView grows with its list). All lengths are canvas units.
//
//   Object& content = ...;                                   // the scrolled element
//   auto& column = content.AddComponent<VerticalLayoutGroup>();
//   column.padding = {20, 20, 40, 40};  column.spacing = 16;  column.controlChildWidth = true;
//   content.AddComponent<ContentSizeFitter>();               // height follows the entries
//                                                            // (ContentSizeFitter.h)
//   ... add entries as children ...
//   LayoutGroup::Rebuild(content);                           // or wait for the next frame
//
// What a group does to each child it places: it anchors the child at the group's top-left
// (anchorMin = anchorMax = (0, 1), keeping the child's current size) and sets its
// anchoredPosition from the child's pivot; the child's size is its sizeDelta, unless
// the group controls it (a column's controlChildWidth, a row's controlChildHeight, a grid's
// cellSize). Children that are inactive, destroyed or without a RectTransform are skipped and
// keep their place. A child's scale and rotation are left alone and ignored (a pop-in animation
// does not shuffle its neighbours).
//
// When it runs: every frame after ordinary Updates (execution order LAYOUT_ORDER), and at once
// through Rebuild. A group whose parent also has a LayoutGroup is laid out by the parent's
// pass, after the parent has sized it and before the parent measures it, so nested groups are
// right in one pass. Defaults: no padding, no spacing, children at the upper left.
// A pass is a function of what it reads (the group's size and settings, its children and their
// rectangles, nested groups alike), so a frame that finds all of it as the last pass left it,
// and that pass changed nothing, skips the pass: a list at rest costs one look at its children,
// and while nothing in the world's hierarchy has changed, a look at their rectangles alone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/ui/RectTransform.h"

namespace oink {

class Object;
class RectTransform;
class ContentSizeFitter;

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Where the children sit when they take less room than the group has (row by row: keep the order).
enum class LayoutAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Component {
public:
    static constexpr int LAYOUT_ORDER = 1000;

    LayoutPadding padding;
    LayoutAlign childAlignment = LayoutAlign::UpperLeft;

    /// Lays out root's group now (with the groups of its children first, as in the frame pass)
    /// and applies root's ContentSizeFitter. Does nothing on an element without a LayoutGroup.
    static void Rebuild(Object& root);
    /// The size the children need, padding included, with their sizes as they are now.
    [[nodiscard]] Vec2 PreferredSize() const;
    /// The same for a group of the given size (a grid's row length depends on its width).
    [[nodiscard]] Vec2 PreferredSize(Vec2 size) const;
    [[nodiscard]] int ExecutionOrder() const override { return LAYOUT_ORDER; }

protected:
    void Update() override;
    /// Appends the settings a pass reads (padding, spacing, ...) to the group's record.
    virtual void RecordSettings(std::vector<std::uint64_t>& out) const;
    /// Sets the sizes the group controls on its children, given its own size.
    virtual void SizeChildren(Vec2 /*size*/) {}
    /// The children's block without padding, in a group of the given size.
    [[nodiscard]] virtual Vec2 BlockSize(Vec2 size) const = 0;
    /// Positions the children in a group of the given size.
    virtual void Place(Vec2 size) = 0;

    /// Calls fn(RectTransform&) for each child the group lays out, in sibling order.
    template <class Fn>
    void ForEachLaidOut(Fn&& fn) const;
    [[nodiscard]] int LaidOutCount() const;
    /// Puts a child's top-left corner at (left, top) measured from the group's top-left corner
    /// (top grows downwards).
    static void PutAt(RectTransform& child, float left, float top);
    /// Where a block of the given size starts inside the padding of a group of the given size.
    [[nodiscard]] Vec2 BlockOrigin(Vec2 groupSize, Vec2 block) const;
    /// 0, 0.5 or 1 of the free room along x and y, by childAlignment.
    [[nodiscard]] float AlignX() const;
    [[nodiscard]] float AlignY() const;

private:
    /// Everything the pass from root reads, flattened; equal records give equal passes.
    static void Record(const Object& root, std::vector<std::uint64_t>& out);
    /// The numbers alone, read through the rectangles kept by Remember; while the hierarchy is
    /// as it was then, equal numbers mean an equal record.
    void RecordNumbers(std::vector<std::uint64_t>& out) const;
    /// The group's own part of RecordNumbers: its size, settings and fitter.
    void RecordOwnNumbers(std::vector<std::uint64_t>& out) const;
    /// RecordNumbers == settledNumbers, without writing the whole record.
    [[nodiscard]] bool NumbersAsRemembered() const;
    /// Keeps the children's rectangles and the numbers as they are now.
    void Remember();

    std::vector<std::uint64_t> settled;  // the record the last pass left
    mutable std::vector<std::uint64_t> seen;  // this frame's record
    std::vector<std::uint64_t> settledNumbers;
    std::vector<const RectTransform*> laidOut;  // valid while the hierarchy version is rememberedAt
    mutable RectChain ownRect;  // the group's own size, measured every frame
    const ContentSizeFitter* fitter = nullptr;
    const RectTransform* rect = nullptr;
    std::uint64_t rememberedAt = 0;
    bool remembered = false;  // and no child is a group of its own
    bool atRest = false;      // the last pass found the record as it left it
};

/// What columns and rows share: children one after another along an axis, spacing between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

protected:
    explicit LinearLayoutGroup(bool isVertical) : vertical(isVertical) {}
    void RecordSettings(std::vector<std::uint64_t>& out) const override;
    [[nodiscard]] Vec2 BlockSize(Vec2 size) const override;
    void Place(Vec2 size) override;
    /// Gives every child the group's inner size across the axis.
    void StretchAcross(Vec2 size);

private:
    bool vertical;
};

/// Children one below the other, the first at the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    /// Give every child the group's inner width.
    bool controlChildWidth = false;

protected:
    void RecordSettings(std::vector<std::uint64_t>& out) const override {
        LinearLayoutGroup::RecordSettings(out);
        out.push_back(controlChildWidth ? 1 : 0);
    }
    void SizeChildren(Vec2 size) override {
        if (controlChildWidth) StretchAcross(size);
    }
};

/// Children side by side, the first on the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    /// Give every child the group's inner height.
    bool controlChildHeight = false;

protected:
    void RecordSettings(std::vector<std::uint64_t>& out) const override {
        LinearLayoutGroup::RecordSettings(out);
        out.push_back(controlChildHeight ? 1 : 0);
    }
    void SizeChildren(Vec2 size) override {
        if (controlChildHeight) StretchAcross(size);
    }
};

/// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    /// Cells per row; 0 fits as many as the group's inner width holds (at least one).
    int columns = 0;

protected:
    void RecordSettings(std::vector<std::uint64_t>& out) const override;
    void SizeChildren(Vec2 size) override;
    [[nodiscard]] Vec2 BlockSize(Vec2 size) const override;
    void Place(Vec2 size) override;

private:
    [[nodiscard]] int Columns(float groupWidth) const;
};

}  // namespace oink
