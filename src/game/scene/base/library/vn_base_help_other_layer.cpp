/*
 * Reads the help texts from a file and leads from a topic to the text of one entry. Entries that
 * share an id are one topic: a touched topic with a single entry opens its text at once, one with
 * several opens a dialog to choose from. The topic list and the detail panel lie in the same
 * place, and one of them is enabled at a time. topicId_ remembers the topic, so that closing a
 * text can bring its dialog back.
 */
#include "game/scene/base/library/vn_base_help_other_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/render/sprite.h"
#include "game/entity/vn_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/net/vn_json.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr float kGapBelowHint = 6;
constexpr float kTopicMargin = 24;
constexpr float kEntryMargin = 6;
/// Above the dialog's button.
constexpr float kSubListLift = 120;
constexpr float kDetailHeadHeight = 130;
constexpr float kDetailPadding = 24;
constexpr float kLineHeight = 40;

std::optional<std::string> optionalText(const engine::Value& value)
{
    return value.ifString() ? std::optional(*value.ifString()) : std::nullopt;
}

// Keeps the width. Null is accepted, so the result of a search can be passed in unchecked.
void setHeight(Widget* widget, float height)
{
    if (widget)
        widget->setSize({widget->size().width, height});
}

// The row is made from the list's item model, so setItemModel() has to come first.
void addRow(gui::ListView& list, std::string_view title, std::function<void()> onTap)
{
    setText(onRelease(list.addModelItem(), {}, std::move(onTap)), "Label_Title", title);
}

// To be called when the rows are in and the list has its final height, as the two are compared
// here: rows of 900 in a list of 600 enable the slider, rows of 400 do not.
void finishList(gui::ListView& list)
{
    list.jumpToTop();
    addSliderBeside(list, *list.parent())->setEnabled(list.innerSize().height > list.size().height);
}

} // namespace

void VnBaseHelpOtherLayer::onEnter()
{
    engine::Sprite* background = engine::Sprite::create("title/texture/help_bg.qvp");
    VnSnapTool::deployWithinScreen(background, VnSnapTool::PLACE::Centre, {0.5f, 0.5f});
    addChild(background);

    VnUILayer* root = addHeaderWithHint("GAME_WORD_HELP", "OTHER_HINT_HELP", "help/help_top.qvs");
    const Widget* hint = gui::find(root, "Image_whitebar");
    topicPanel_ = gui::find(root, "Root");
    auto* list = gui::find<gui::ListView>(topicPanel_, "ListView_Helps");
    if (!hint || !list)
        return;
    // The space from the bottom up to just under the hint bar. With the bar at y 800 it is 794,
    // and a panel 700 high is then placed at y 94.
    const float height = hint->position().y - kGapBelowHint;
    topicPanel_->setY(height - topicPanel_->size().height);
    setHeight(list, height);
    // The rows are made from entries_, so the document is read before the list is set up.
    readDocument();
    setupTopicList(*list);

    detailPanel_ = root->addLayout("help/help_detail.qvs");
    if (detailPanel_)
        detailPanel_->setY(topicPanel_->position().y);
    setHeight(gui::find(detailPanel_, "Panel_Content"), height - kDetailHeadHeight);
    setHeight(gui::find(detailPanel_, "ScrollView_Content"), height - kDetailHeadHeight - kDetailPadding);
    onRelease(detailPanel_, "Button_Close", [this] { onCloseDetail(); });
    showDetailPanel(false);
}

// The rows of the sub-list keep pointers into entries_. It is filled here, once on entry, and must
// not grow or be reordered while such rows exist.
void VnBaseHelpOtherLayer::readDocument()
{
    const engine::Value document = VnJson::JSONObjectFromFile("help/content.qvs");
    for (const engine::Value& entry : document["data"].array()) {
        // A missing title stays distinct from an empty one, because having a title is what gives
        // an entry a row in the topic list. Missing content becomes empty text.
        entries_.push_back({VnEntity::toIntFromObject(entry["id"]), optionalText(entry["title"]),
                            optionalText(entry["sub_title"]), optionalText(entry["content"]).value_or("")});
    }
}

std::vector<const VnBaseHelpOtherLayer::Entry*> VnBaseHelpOtherLayer::entriesOf(int topicId) const
{
    std::vector<const Entry*> found;
    for (const Entry& entry : entries_) {
        if (entry.id == topicId)
            found.push_back(&entry);
    }
    return found;
}

void VnBaseHelpOtherLayer::setupTopicList(gui::ListView& list)
{
    list.setItemModel(gui::loadLayout("help/help_top_col.qvs"));
    list.setItemMargin(kTopicMargin);
    // Three entries with id 4, one of them titled, give one row; touching it finds all three
    // through the id.
    for (const Entry& entry : entries_) {
        if (entry.title)
            addRow(list, *entry.title, [this, id = entry.id] { onTouchContent(id); });
    }
    finishList(list);
}

// The id must belong to an entry, or front() would have nothing to return. That holds here, as the
// ids come from entries_ itself.
void VnBaseHelpOtherLayer::onTouchContent(int topicId)
{
    topicId_ = topicId;
    const std::vector<const Entry*> entries = entriesOf(topicId);
    if (entries.size() > 1)
        openSubList(entries);
    else
        turnDetailView(*entries.front());
}

void VnBaseHelpOtherLayer::openSubList(const std::vector<const Entry*>& entries)
{
    Widget* dialog = gui::loadLayout("help/help_sublist.qvs");
    auto* list = gui::find<gui::ListView>(dialog, "ListView_SubList");
    if (!list)
        return;
    list->setItemModel(gui::loadLayout("help/help_sublist_col.qvs"));
    list->setItemMargin(kEntryMargin);
    // Each row captures the pointer by value: the vector passed in is gone when the row is
    // touched, but the entry it points to is still in entries_.
    for (const Entry* entry : entries)
        addRow(*list, entry->subTitle.value_or(""), [this, entry] { onTouchSubContent(*entry); });
    // A short list gets a small window.
    list->arrange();
    // The lower edge of the last row is the height left unused: a list of 600 whose last row ends
    // at 180 shrinks to 420. Rows that overflow end below 0, which counts as 0, so the list keeps
    // its full height.
    setHeight(list, list->size().height - std::max(list->items().back()->bounds().y, 0.0f));
    setHeight(dialog, list->size().height);
    finishList(*list);
    dialog->setY(dialog->position().y + kSubListLift);
    getView()->openAttentionDialog({}, nullptr, dialog, message("GAME_WORD_CLOSE"));
}

void VnBaseHelpOtherLayer::onTouchSubContent(const Entry& entry)
{
    // The entry lives in entries_ and not in the dialog, so the reference outlasts the closing.
    getView()->getDialogLayer()->closeUILayer(true);
    turnDetailView(entry);
}

void VnBaseHelpOtherLayer::turnDetailView(const Entry& entry)
{
    showDetailPanel(true);
    // An entry from a sub-list is headed by its own subtitle; the topic's title is the fallback.
    setText(detailPanel_, "Panel_Head/Label_Title", entry.subTitle.value_or(entry.title.value_or("")));
    auto* scroll = gui::find<gui::ScrollPanel>(detailPanel_, "Panel_Content/ScrollView_Content");
    Widget* label = setText(scroll, "Label_Content", entry.content);
    if (!label)
        return;
    // One line more than there are line breaks: two breaks make three lines, 120 high.
    const float height = static_cast<float>(std::ranges::count(entry.content, '\n') + 1) * kLineHeight;
    setHeight(label, height);
    scroll->setInnerSize({scroll->size().width, height});
    // Puts the label's top edge at the top of the inner area whatever its anchor. For an inner
    // height of 500 and a label of 120, anchor 0 gives y 380 and anchor 1 gives 500.
    label->setY(scroll->innerSize().height - height * (1 - label->anchor().y));
    scroll->jumpToTop();
}

void VnBaseHelpOtherLayer::onCloseDetail()
{
    // A topic with several entries gets its dialog back, over the topic list that the last line
    // shows again.
    if (entriesOf(topicId_).size() > 1)
        onTouchContent(topicId_);
    showDetailPanel(false);
}

void VnBaseHelpOtherLayer::showDetailPanel(bool shown)
{
    enableWidget(topicPanel_, {}, !shown);
    enableWidget(detailPanel_, {}, shown);
}

} // namespace velorn
