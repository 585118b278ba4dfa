#pragma once

namespace courtrover {

class GameEngineSnapScrollView;

// An owner that tells a snap scroll view which of its items it regards as selected.
class IGameEngineSnapScrollViewSelection {
public:
    virtual ~IGameEngineSnapScrollViewSelection() = default;
    // The sibling index (among all children of the content) of the selected item, or -1.
    virtual int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& snapScrollView) = 0;
};

}  // namespace courtrover
