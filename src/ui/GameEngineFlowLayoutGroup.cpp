/*
 * Measures and places children in wrapped rows with one shared pass, SetLayout, which either
 * reports the height or hands each finished row to LayoutRow. The horizontal input step caches the
 * preferred sizes; the vertical one refreshes the heights and stores _layoutHeight. Middle
 * alignment reads that value, so the vertical input has to be calculated before SetLayoutVertical
 * places the rows. _rowList and rowSizes_ are working lists, filled side by side during a pass and
 * emptied at its end.
 */
#include "ui/GameEngineFlowLayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"

namespace courtrover {

namespace {
// The tests below read the value as a 3 by 3 grid, row by row: the remainder by 3 gives the column
// and the quotient the row. So 5 is right (5 % 3 = 2) and middle (5 / 3 = 1).
int Alignment(const engine::LayoutGroup& group) {
    return static_cast<int>(group.ChildAlignment());
}
}  // namespace

bool GameEngineFlowLayoutGroup::IsCenterAlign() const {
    const int alignment = Alignment(*this);
    return alignment == 1 || alignment == 4 || alignment == 7;
}

bool GameEngineFlowLayoutGroup::IsRightAlign() const {
    const int alignment = Alignment(*this);
    return alignment == 2 || alignment == 5 || alignment == 8;
}

bool GameEngineFlowLayoutGroup::IsMiddleAlign() const {
    const int alignment = Alignment(*this);
    return alignment >= 3 && alignment <= 5;
}

bool GameEngineFlowLayoutGroup::IsLowerAlign() const {
    return Alignment(*this) >= 6;
}

// For lower alignment yOffset counts up from the group's bottom and is turned into a distance from
// the top: height 100, offset 10 and row height 20 give 70. For middle alignment the whole block
// is shifted by half the spare height: height 100 and _layoutHeight 60 move each row down by 20.
float GameEngineFlowLayoutGroup::CalculateRowVerticalOffset(float groupHeight, float yOffset,
                                                            float currentRowHeight) const {
    if (IsLowerAlign()) return groupHeight - yOffset - currentRowHeight;
    if (IsMiddleAlign()) return yOffset + groupHeight * 0.5f - _layoutHeight * 0.5f;
    return yOffset;
}

// With width 430, SpacingX 10 and 4 columns, three gaps leave 400, so a column is 100 wide.
// ChildColumns is a divisor and must be at least 1.
float GameEngineFlowLayoutGroup::ColumnWidth(float width) const {
    return (width - SpacingX * static_cast<float>(ChildColumns - 1)) / static_cast<float>(ChildColumns);
}

void GameEngineFlowLayoutGroup::CachePreferredSizes() {
    preferredSizes_.clear();
    for (const engine::RectTransform* child : RectChildren()) {
        preferredSizes_.push_back({engine::LayoutUtility::GetPreferredSize(*child, 0),
                                   engine::LayoutUtility::GetPreferredSize(*child, 1)});
    }
}

void GameEngineFlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CachePreferredSizes();
    // A row can hold a single child, so the widest minimum decides, not the sum: minimums of 30
    // and 50 with 10 of padding on each side give 70.
    float minWidth = 0;
    for (const engine::RectTransform* child : RectChildren())
        minWidth = std::max(minWidth, engine::LayoutUtility::GetMinWidth(*child));
    minWidth += static_cast<float>(Padding().left + Padding().right);
    SetLayoutInputForAxis(minWidth, -1, -1, 0);
}

void GameEngineFlowLayoutGroup::CalculateLayoutInputVertical() {
    // The children's heights may follow the widths they were given.
    const auto& children = RectChildren();
    if (preferredSizes_.size() != children.size()) CachePreferredSizes();
    // Only the heights are read again. The cached widths stay, so at an unchanged group width the
    // rows break where they did in the horizontal pass.
    for (size_t i = 0; i < children.size(); ++i)
        preferredSizes_[i].y = engine::LayoutUtility::GetPreferredSize(*children[i], 1);
    _layoutHeight = SetLayout(1, true);
}

void GameEngineFlowLayoutGroup::SetLayoutHorizontal() {
    SetLayout(0, false);
}

void GameEngineFlowLayoutGroup::SetLayoutVertical() {
    SetLayout(1, false);
}

float GameEngineFlowLayoutGroup::SetLayout(int axis, bool layoutInput) {
    columnCount = 0;
    const engine::RectTransform* own = GetRectTransform();
    const engine::Vector2 size = own ? own->GetRect().Size() : engine::Vector2{};
    const engine::RectOffset& padding = Padding();
    const float workingWidth = size.x - static_cast<float>(padding.left) - static_cast<float>(padding.right);
    const float groupHeight = size.y;
    const bool lower = IsLowerAlign();
    float yOffset = static_cast<float>(lower ? padding.bottom : padding.top);
    float currentRowWidth = 0;
    float currentRowHeight = 0;
    int counted = 0;
    _rowList.clear();
    rowSizes_.clear();

    const std::vector<engine::RectTransform*>& children = RectChildren();
    const size_t count = children.size();
    if (preferredSizes_.size() != count) CachePreferredSizes();
    for (size_t i = 0; i < count; ++i) {
        // Lower alignment walks the children from last to first, because its first row is the
        // bottom one. LayoutRow reverses each row again, which restores child order from left to
        // right.
        const size_t index = lower ? count - 1 - i : i;
        engine::RectTransform* child = children[index];
        const engine::Vector2 preferred = preferredSizes_[index];
        float childWidth = preferred.x;
        const float childHeight = preferred.y;
        if (childWidth == 0 && ChildForceWidth) childWidth = ColumnWidth(workingWidth);
        // The clamp means a child alone always fits, so the break below cannot happen on an empty
        // row.
        childWidth = std::min(childWidth, workingWidth);

        // currentRowWidth already includes the gap after the previous item. At an inner width of
        // 100 and SpacingX 10, items of 45 and 45 reach 55 + 45 = 100 and share a row; a second
        // item of 46 reaches 101 and starts a new one.
        if (workingWidth + 0.5f < currentRowWidth + childWidth) {
            columnCount = std::max(columnCount, counted);
            counted = 0;
            if (!layoutInput) {
                // Each item in a finished row added a gap after itself, so the last gap is taken
                // off to get the true row width.
                LayoutRow(_rowList, currentRowWidth - SpacingX, currentRowHeight, workingWidth,
                          static_cast<float>(padding.left),
                          CalculateRowVerticalOffset(groupHeight, yOffset, currentRowHeight), axis);
            }
            _rowList.clear();
            rowSizes_.clear();
            // The gap between rows is added only when a new row starts, so none follows the last
            // row.
            yOffset += currentRowHeight + SpacingY;
            currentRowWidth = 0;
            currentRowHeight = 0;
        } else {
            ++counted;
        }
        _rowList.push_back(child);
        // The size is stored before the column width and the clamp are applied; LayoutRow works
        // out the item's width again from it.
        rowSizes_.push_back(preferred);
        currentRowWidth += childWidth;
        if (i < count - 1) currentRowWidth += SpacingX;
        currentRowHeight = std::max(currentRowHeight, childHeight);
    }

    if (!layoutInput && !_rowList.empty()) {
        // The very last child adds no gap, yet SpacingX is subtracted from the row width below. In
        // a row of two or more, taking it off the available width too keeps the free width right:
        // 100 inner width and a row of 70 with SpacingX 10 give 90 - 60 = 30.
        const float lastRowWidth = _rowList.size() > 1 ? workingWidth - SpacingX : workingWidth;
        LayoutRow(_rowList, currentRowWidth - SpacingX, currentRowHeight, lastRowWidth,
                  static_cast<float>(padding.left),
                  CalculateRowVerticalOffset(groupHeight, yOffset, currentRowHeight), axis);
    }
    _rowList.clear();
    rowSizes_.clear();

    const float endPadding = static_cast<float>(lower ? padding.top : padding.bottom);
    const float totalHeight = yOffset + currentRowHeight + endPadding;
    if (layoutInput) SetLayoutInputForAxis(totalHeight, totalHeight, -1, 1);
    columnCount = std::max(columnCount, counted);
    return totalHeight;
}

// Sizes come from rowSizes_ by index, so the row passed in must be the _rowList that was filled
// along with it. The row must not be empty, as its count is a divisor.
void GameEngineFlowLayoutGroup::LayoutRow(const std::vector<engine::RectTransform*>& row, float rowWidth,
                                          float rowHeight, float maxWidth, float xOffset, float yOffset,
                                          int axis) {
    const int count = static_cast<int>(row.size());
    float xPos = xOffset;
    float freeWidth = maxWidth - rowWidth;
    float extraWidth = 0;
    if (ChildForceExpandWidth) {
        // Free width 60 over three items makes each 20 wider and leaves nothing for alignment or
        // gaps.
        extraWidth = freeWidth / static_cast<float>(count);
        freeWidth = 0;
    } else {
        if (IsCenterAlign()) {
            xPos += freeWidth * 0.5f;
        } else if (IsRightAlign()) {
            xPos += freeWidth;
        }
        if (ExpandHorizontalSpacing && count > 1) {
            // Free width 60 over three items becomes 30 for each of the two gaps, added to
            // SpacingX in the loop below.
            freeWidth /= static_cast<float>(count - 1);
            // The spread gaps fill the row, so the alignment's shift is taken back.
            if (IsCenterAlign()) {
                xPos -= freeWidth * 0.5f * static_cast<float>(count - 1);
            } else if (IsRightAlign()) {
                xPos -= freeWidth * static_cast<float>(count - 1);
            }
        } else if (!ExpandHorizontalSpacing) {
            freeWidth = 0;
        }
    }
    const bool lower = IsLowerAlign();
    for (int j = 0; j < count; ++j) {
        const size_t index = static_cast<size_t>(lower ? count - 1 - j : j);
        engine::RectTransform& item = *row[index];
        const engine::Vector2 preferred = rowSizes_[index];
        float itemWidth = extraWidth + preferred.x;
        if (itemWidth == 0 && ChildForceWidth) itemWidth = ColumnWidth(maxWidth);
        float itemHeight = preferred.y;
        if (ChildForceExpandHeight) itemHeight = rowHeight;
        float itemY = yOffset;
        if (IsMiddleAlign()) {
            itemY += (rowHeight - itemHeight) * 0.5f;
        } else if (lower) {
            itemY += rowHeight - itemHeight;
        }
        if (ExpandHorizontalSpacing && j > 0) xPos += freeWidth;
        itemWidth = std::min(itemWidth, maxWidth);
        // Each pass writes one axis only, so the horizontal pass leaves the vertical position and
        // height untouched.
        if (axis == 0) {
            SetChildAlongAxis(item, 0, xPos, itemWidth);
        } else {
            SetChildAlongAxis(item, 1, itemY, itemHeight);
        }
        if (j < count - 1) xPos += itemWidth + SpacingX;
    }
}

}  // namespace courtrover
