#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class RectTransform;
}

namespace courtrover {

// Places its children in rows like the words of a text: a row takes children until the next one would pass
// the inner width (by more than half a unit), then a new row starts below. The alignment places each row;
// with a lower alignment the rows are built from the bottom up and keep their items in child order.
class GameEngineFlowLayoutGroup : public engine::LayoutGroup {
public:
    float SpacingX = 0;
    float SpacingY = 0;
    // A row's free width goes to the gaps between its items.
    bool ExpandHorizontalSpacing = false;
    // A row's free width goes to its items.
    bool ChildForceExpandWidth = false;
    // Each item takes the height of its row.
    bool ChildForceExpandHeight = false;
    // An item without a preferred width gets the width of one of ChildColumns equal columns.
    bool ChildForceWidth = false;
    int ChildColumns = 4;
    float _layoutHeight = 0;
    // The most items found in a row by the last pass; the first item of every row but the first is not
    // counted.
    int columnCount = 0;
    std::vector<engine::RectTransform*> _rowList;

    float layoutHeight() const { return _layoutHeight; }

    bool IsCenterAlign() const;
    bool IsRightAlign() const;
    bool IsMiddleAlign() const;
    bool IsLowerAlign() const;
    // The y of a row's top, from the group's top.
    float CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // One pass over the children on the axis: only measures with layoutInput, otherwise places. Answers the
    // total height.
    float SetLayout(int axis, bool layoutInput);

private:
    // The children's preferred sizes, read once per layout pass from their layout elements.
    void CachePreferredSizes();
    void LayoutRow(const std::vector<engine::RectTransform*>& row, float rowWidth, float rowHeight,
                   float maxWidth, float xOffset, float yOffset, int axis);
    // The width of one of ChildColumns equal columns of the given width.
    float ColumnWidth(float width) const;

    std::vector<engine::Vector2> preferredSizes_;
    // The preferred sizes of the items in _rowList.
    std::vector<engine::Vector2> rowSizes_;
};

}  // namespace courtrover
