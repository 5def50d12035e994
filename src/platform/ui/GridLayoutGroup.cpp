/*
 * Places child rectangles in rows and columns of equal cells, and sizes a rectangle to what its
 * grid needs. One shared walk over the eligible children supplies both the count and the placement
 * order, so the two agree. The count and the rectangle's current size feed cellCounts, which
 * drives the placement and the column and row queries. Nothing is kept between calls. fit()
 * changes only its own rectangle, so layoutChildren() has to run after it for the placement to
 * match the new size.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {
namespace {

// Calls fn(RectTransform&) on each child the grid places, in child order.
template <class Fn>
void forEachLayoutChild(const GameObject& owner, Fn&& fn) {
    const Transform& t = owner.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject* child = t.getChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        RectTransform* rt = child->getComponent<RectTransform>();
        if (!rt) continue;
        // A disabled LayoutElement has no say: its child is placed even with ignoreLayout set.
        if (auto* le = child->getComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout)
            continue;
        fn(*rt);
    }
}

// Rounds up, so a partly filled line counts as a whole one: 7 children at 3 per line give (7 + 2)
// / 3 = 3 lines.
int ceilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

GridLayoutGroup::GridLayoutGroup() {
    if (gameObject()) RectTransform::of(*gameObject());
}

int GridLayoutGroup::layoutChildCount() const {
    int count = 0;
    forEachLayoutChild(*gameObject(), [&](RectTransform&) { ++count; });
    return count;
}

// A fixed constraint sets one count and derives the other from the children: 7 children in 3 fixed
// columns give y = 3. A flexible grid ignores `count` and asks only how many cells fit, so its
// result can exceed the number of children and callers cap it. Both results are at least 1.
void GridLayoutGroup::cellCounts(int count, Vector2 size, int& x, int& y) const {
    x = 1;
    y = 1;
    if (constraint == Constraint::FixedColumnCount) {
        x = std::max(1, constraintCount);
        y = count > x ? ceilDiv(count, x) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        y = std::max(1, constraintCount);
        x = count > y ? ceilDiv(count, y) : 1;
    } else {
        // n cells have only n - 1 gaps, so one spacing is added to the free space before dividing
        // by the step. With 320 free, cells of 100 and spacing 10, 330.001 / 110 gives 3 cells;
        // the 0.001 keeps an exact fit from being rounded down to 2.
        float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
        x = stepX <= 0 ? INT_MAX
                       : std::max(1, static_cast<int>(std::floor(
                                         (size.x - padding.horizontal() + spacing.x + 0.001f) / stepX)));
        y = stepY <= 0 ? INT_MAX
                       : std::max(1, static_cast<int>(std::floor(
                                         (size.y - padding.vertical() + spacing.y + 0.001f) / stepY)));
    }
}

int GridLayoutGroup::columns() const {
    int count = layoutChildCount();
    if (count == 0) return 0;
    int x, y;
    cellCounts(count, RectTransform::of(*gameObject()).rect().size(), x, y);
    // Along the start axis the children fill at most x cells; across it, the columns follow from
    // how many full or partial lines of y cells they need.
    return startAxis == StartAxis::Horizontal ? std::min(x, count) : ceilDiv(count, y);
}

int GridLayoutGroup::rows() const {
    int count = layoutChildCount();
    if (count == 0) return 0;
    int x, y;
    cellCounts(count, RectTransform::of(*gameObject()).rect().size(), x, y);
    return startAxis == StartAxis::Horizontal ? ceilDiv(count, x) : std::min(y, count);
}

// Fixed constraints depend only on the child count, while a flexible grid measures against its
// current rectangle, so its answer changes when the rectangle does. An empty grid with fixed
// columns still reserves the width of those columns, but no row height.
Vector2 GridLayoutGroup::preferredSize() const {
    int count = layoutChildCount();
    int cols = 0, rowCount = 0;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rowCount = ceilDiv(count, cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rowCount = std::max(1, constraintCount);
        cols = ceilDiv(count, rowCount);
    } else {
        cols = columns();
        rowCount = rows();
    }
    // Gaps lie only between cells: 3 cells of 100 with a gap of 10 take 320.
    auto extent = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {padding.horizontal() + extent(cols, cellSize.x, spacing.x),
            padding.vertical() + extent(rowCount, cellSize.y, spacing.y)};
}

void GridLayoutGroup::layoutChildren() {
    const int count = layoutChildCount();
    if (count == 0) return;
    const Rect own = RectTransform::of(*gameObject()).rect();
    const Vector2 size = own.size();
    int cellCountX, cellCountY;
    cellCounts(count, size, cellCountX, cellCountY);

    // Relies on the order of Corner: the remainder is 1 for the right corners and the quotient is
    // 1 for the lower ones, so LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        perMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, ceilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, ceilDiv(count, perMainAxis));
    }

    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x + padding.horizontal(),
                     actualY * cellSize.y + (actualY - 1) * spacing.y + padding.vertical()};
    // Relies on the 3 by 3 order of TextAnchor: MiddleRight (5) gives column 2 and row 1, hence
    // factors 1 and 0.5. The factor is the share of the leftover space put before the block.
    float alignX = static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
    float alignY = static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
    Vector2 start{padding.left + (size.x - required.x) * alignX,
                  padding.top + (size.y - required.y) * alignY};

    int i = 0;
    forEachLayoutChild(*gameObject(), [&](RectTransform& child) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        ++i;
        // Starting from the right or the bottom mirrors the cell index within the block: in 3
        // columns, index 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        float left = start.x + (cellSize.x + spacing.x) * px;
        float top = start.y + (cellSize.y + spacing.y) * py;
        Vector2 pivot = child.pivot();
        // Both anchors sit on the parent's top-left corner, so sizeDelta is the full cell size.
        // Offsets here grow downwards while the parent's y grows upwards, hence the negation, and
        // the pivot share moves the point from the cell's corner to the pivot: a first cell of 100
        // by 100 with a centred pivot goes to (50, -50).
        child.placeWithin(own, {0, 1}, {0, 1}, cellSize,
                          {left + cellSize.x * pivot.x, -top - cellSize.y * (1 - pivot.y)});
    });
}

void ContentSizeFitter::fit() {
    auto* grid = gameObject()->getComponent<GridLayoutGroup>();
    if (!grid) return;
    RectTransform& rt = RectTransform::of(*gameObject());
    // Measured once, before either axis changes, so setting the width does not alter the height
    // applied below.
    Vector2 preferred = grid->preferredSize();
    if (horizontalFit == FitMode::PreferredSize)
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize)
        rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
