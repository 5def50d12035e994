#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Space kept free inside a layout group's rectangle.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Lays out the active child rectangles of its object, in child order, in a grid of cells during
// the layout pass. Children are anchored to the top-left corner and sized to cellSize. Adding it
// adds a RectTransform when the object has none.
class GridLayoutGroup : public Component {
public:
    static constexpr TypeName<GridLayoutGroup> kTypeName{"GridLayoutGroup"};

    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup();

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    RectOffset padding;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Places the children now.
    void layoutChildren();
    // The columns and rows the children take with the rectangle as it is now.
    int columns() const;
    int rows() const;
    // The size the children need, padding included.
    Vector2 preferredSize() const;
    // Number of children the grid lays out (active, with a RectTransform, not ignoring layout).
    int layoutChildCount() const;

private:
    // The cells across and down that fit a rectangle of `size`.
    void cellCounts(int count, Vector2 size, int& x, int& y) const;
};

// Per-child layout settings: with ignoreLayout a layout group leaves the child alone.
class LayoutElement : public Component {
public:
    static constexpr TypeName<LayoutElement> kTypeName{"LayoutElement"};

    bool ignoreLayout = false;
};

// Sizes its own rectangle to its GridLayoutGroup's preferred size along the chosen axes.
class ContentSizeFitter : public Component {
public:
    static constexpr TypeName<ContentSizeFitter> kTypeName{"ContentSizeFitter"};

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // Applies the fit now.
    void fit();
};

}  // namespace engine
