/*
 * Joins a scroll view, the content that holds the items, and a slider that lives outside the view
 * as its sibling. The slider calls onSliderBar(), which turns a percentage into a content offset.
 * Being a sibling, the slider inherits nothing from the frame, so each change of position, scale,
 * visibility or touch priority is passed on to it by hand. Content size changes go through
 * setContentSize() for the same reason.
 */
#include "game/ui/scroll/vn_scroll_frame.h"

#include "game/ui/scroll/vn_scroll_frame_indicator.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Point;
using engine::ScrollDirection;
using engine::Size;

/// The slider gets a touch before the frame, and before a GUI root around it.
constexpr int kIndicatorLead = 10;

} // namespace

VnScrollFrame* VnScrollFrame::createWithViewSize(Size viewSize, Size contentSize)
{
    return engine::make<VnScrollFrame>(viewSize, contentSize);
}

// Content and slider are made before the body runs, because the setters called there already pass
// values on to both.
VnScrollFrame::VnScrollFrame(Size viewSize, Size contentSize)
    : content_(engine::make<VnScrollFrameContent>(contentSize)),
      indicator_(engine::make<VnScrollFrameIndicator>(viewSize.height, contentSize.height,
                                                      [this](int percent) { onSliderBar(percent); }))
{
    initWithViewSize(viewSize, content_);
    setAnchor({});
    setDirection(ScrollDirection::Vertical);
    setDelegate(content_);
    setTouchPriority(0);
    setContentSize(contentSize);
    // Content that fits the view at creation does not bounce.
    setBounces(contentSize.height > viewSize.height);
    scrollToTop();
}

// Defined here because the header only declares VnScrollFrameIndicator, and releasing the
// reference needs the whole type.
VnScrollFrame::~VnScrollFrame() = default;

void VnScrollFrame::onEnter()
{
    setTouchEnabled(true);
    updateVerticalScrollIndicatorOffset();
    // As a child of the frame's parent, the slider does not scroll with the content.
    parent()->addChild(indicator_, zOrder());
}

void VnScrollFrame::onExit()
{
    // The parent would otherwise keep showing the slider without its frame. The reference in
    // indicator_ keeps it alive for the next entry.
    indicator_->removeFromParent();
}

VnScrollFrameItem* VnScrollFrame::getItemByID(const VnID& id) const
{
    // The first match wins if items share an id.
    const auto found =
        std::ranges::find_if(getItems(), [&id](const VnScrollFrameItem* item) { return item->id == id; });
    return found != getItems().end() ? found->get() : nullptr;
}

void VnScrollFrame::refreshContents()
{
    // With both directions there is no single reading order to fill, so the items stay where they
    // are.
    if (direction() == ScrollDirection::Vertical)
        content_->snapItemToGridVertical();
    else if (direction() == ScrollDirection::Horizontal)
        content_->snapItemToGridHorizontal();
}

void VnScrollFrame::setContentSize(Size size)
{
    ScrollView::setContentSize(size);
    indicator_->setContentLength(size);
    // A slider left off by a content that once fitted could not be moved once the content grows.
    indicator_->enableSlider(size.height > this->size().height);
}

Size VnScrollFrame::getContentSizeFromItems() const
{
    if (direction() == ScrollDirection::Both)
        return contentSize();
    return direction() == ScrollDirection::Vertical ? content_->getContentSizeFromItemsVertical()
                                                    : content_->getContentSizeFromItemsHorizontal();
}

void VnScrollFrame::resizeForItems(int count)
{
    // The size must be set first, since the grid and the offset of the top are both worked out
    // from it.
    setContentSize({contentSize().width, content_->heightFor(std::max(count, 1))});
    refreshContents();
    scrollToTop();
}

void VnScrollFrame::scrollToTop()
{
    onSliderBar(0);
}

void VnScrollFrame::onSliderBar(int percent)
{
    // A view of 600 on a content of 1400 gives -800 at 0 percent, -600 at 25 and 0 at 100. A
    // content of 400 gives 200 at 0 percent, which keeps it at the view's upper edge.
    setContentOffset({0, (size().height - contentSize().height) * static_cast<float>(100 - percent) / 100});
}

void VnScrollFrame::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    updateEnableTouch();
}

void VnScrollFrame::updateEnableTouch()
{
    VnScrollView::setTouchEnabled(touchEnabled_);
    content_->setTouchEnabled(touchEnabled_);
}

void VnScrollFrame::setTouchPriority(int priority)
{
    VnScrollView::setTouchPriority(priority);
    content_->setTouchPriority(priority);
    // A lower number is served earlier: a frame at 0 has its slider at -10.
    indicator_->setTouchPriority(priority - kIndicatorLead);
}

void VnScrollFrame::addTouchPriorityFromParent()
{
    VnScrollView::addTouchPriorityFromParent();
    // The base class has changed only the view's own priority; setting it again hands it to the
    // items and the slider.
    setTouchPriority(getTouchPriority());
}

void VnScrollFrame::setTouchPriorityFromParent()
{
    VnScrollView::setTouchPriorityFromParent();
    setTouchPriority(getTouchPriority());
}

void VnScrollFrame::touchMoved(const engine::Touch& touch)
{
    if (draggable_)
        ScrollView::touchMoved(touch);
}

void VnScrollFrame::setShowsVerticalScrollIndicator(bool shows)
{
    showsIndicator_ = shows;
    // While the frame is hidden the wish is only stored, and setVisible() applies it later.
    if (isVisible())
        indicator_->setVisible(shows);
}

void VnScrollFrame::correctShowsVerticalScrollIndicator()
{
    // Measures the items rather than the set content size, which may be larger than they need.
    // Dragging then follows whether the slider has stayed visible.
    indicator_->setContentLength(getContentSizeFromItems());
    indicator_->correctIndivatorVisible();
    draggable_ = indicator_->isVisible();
    updateEnableTouch();
}

void VnScrollFrame::setVerticalScrollIndicatorOffset(Point offset)
{
    indicatorOffset_ = offset;
    updateVerticalScrollIndicatorOffset();
}

void VnScrollFrame::updateVerticalScrollIndicatorOffset()
{
    // With a content 700 wide, an offset of 10 and a scale of 0.5, the slider stands 355 to the
    // right of the frame's position.
    const Point offset{(contentSize().width + indicatorOffset_.x) * scaleX(), indicatorOffset_.y * scaleY()};
    indicator_->setPosition(position() + offset);
    indicator_->setScale(scaleX(), scaleY());
}

void VnScrollFrame::setVisible(bool visible)
{
    VnScrollView::setVisible(visible);
    indicator_->setVisible(visible && showsIndicator_);
}

void VnScrollFrame::setPosition(Point position)
{
    VnScrollView::setPosition(position);
    updateVerticalScrollIndicatorOffset();
}

void VnScrollFrame::setScale(float x, float y)
{
    VnScrollView::setScale(x, y);
    updateVerticalScrollIndicatorOffset();
}

} // namespace velorn
