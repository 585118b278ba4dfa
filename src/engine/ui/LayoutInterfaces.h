#pragma once

// The roles components play in the automatic layout. A layout runs in two passes per axis, horizontal
// first: every layout element computes its sizes bottom-up (children before parents), then every layout
// controller places top-down (parents before children), controllers of their own rect before those of
// their children.

namespace engine {

// Something with a smallest, preferred and flexible size. A negative value means "no opinion"; among the
// elements of one object the one with the highest priority that has an opinion wins (the largest value on
// a tie).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// Something that sets rects during the placing pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children.
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own rect; it runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController {};

// An element that can ask its parent's layout group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
