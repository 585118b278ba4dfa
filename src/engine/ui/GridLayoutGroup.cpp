/*
 * Lays children out as a grid of equal cells, first reporting the room it wants and later writing
 * sizes and places to the children. The horizontal input runs the base class's step before it
 * reads the child list, and the later methods read that same list. A flexible grid's vertical
 * input depends on the rect's current width, so the width has to be settled before the height is
 * asked for. Placement works the column and row counts out afresh from the rect instead of keeping
 * them from the input stage.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Cells that fit along a length, at least one.
int CellsThatFit(float length, float padding, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // A line of n cells has n - 1 gaps, so one spacing is added to the room before dividing by
    // cell plus spacing. The 0.001 keeps an exact fit from losing a cell to rounding. Length 320,
    // padding 20, cell 100 and spacing 10 give 310.001 / 110, so 2 cells.
    return std::max(1, Mathf::FloorToInt((length - padding + spacing + 0.001f) / (cell + spacing)));
}

// Rounds up, so a part-filled line counts as a whole one: 7 cells at 3 per line give (7 + 2) / 3 =
// 3 lines.
int CeilDivide(int count, int per) {
    return per > 0 ? (count + per - 1) / per : count;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square block: 10 children
        // have a root of about 3.16 and so prefer 4 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    const float step = cellSize_.x + spacing_.x;
    // The step counts a spacing after the last column too, so one is taken off: 3 columns of 100
    // spaced by 10 with padding 20 make 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - spacing_.x,
                          padding + step * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDivide(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        const RectTransform* own = GetRectTransform();
        const float width = own ? own->GetRect().width : 0;
        const int columns =
            CellsThatFit(width, static_cast<float>(Padding().Horizontal()), cellSize_.x, spacing_.x);
        rows = CeilDivide(count, columns);
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    // Smallest and preferred height are the same, because the row count is already fixed by the
    // constraint or the current width.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass sizes the cells; the vertical pass, with both sizes known, places them.
    if (axis == 0) {
        const Vector2 topLeft{0, 1};
        for (RectTransform* child : children) {
            // With both anchors on one point the size delta is the child's size itself, so the
            // cell size can be written to it directly. Values that already match are not written
            // again.
            if (child->AnchorMin() != topLeft || child->AnchorMax() != topLeft) {
                child->SetAnchorMin(topLeft);
                child->SetAnchorMax(topLeft);
            }
            const Vector2 size = child->SizeDelta();
            if (size.x != cellSize_.x || size.y != cellSize_.y) child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const RectTransform* own = GetRectTransform();
    // An empty grid must leave here: the clamps below use the child count as their upper bound,
    // and std::clamp needs that to be no less than 1.
    if (!own || count == 0) return;
    const Rect rect = own->GetRect();

    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (count > columns) rows = CeilDivide(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows) columns = CeilDivide(count, rows);
    } else {
        columns =
            CellsThatFit(rect.width, static_cast<float>(Padding().Horizontal()), cellSize_.x, spacing_.x);
        rows = CellsThatFit(rect.height, static_cast<float>(Padding().Vertical()), cellSize_.y, spacing_.y);
    }

    // The corner's number holds both directions: the remainder is 1 for the right corners and the
    // half is 1 for the lower ones, so LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perLine = 0, actualColumns = 0, actualRows = 0;
    if (startAxis_ == Axis::Horizontal) {
        // The line length decides where cells wrap, while the actual counts measure the block that
        // gets aligned. With room for 4 columns and 3 rows, 5 children wrap after 4 and the block
        // is 4 by 2, not 4 by 3.
        perLine = columns;
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDivide(count, perLine));
    } else {
        perLine = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDivide(count, perLine));
    }
    const Vector2 required{
        static_cast<float>(actualColumns) * cellSize_.x + static_cast<float>(actualColumns - 1) * spacing_.x,
        static_cast<float>(actualRows) * cellSize_.y + static_cast<float>(actualRows - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};

    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the right or the bottom mirrors the index within the block: in 4 columns,
        // x 0 becomes 3 and x 3 becomes 0.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
