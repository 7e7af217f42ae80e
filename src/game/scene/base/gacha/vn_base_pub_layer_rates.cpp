// The rates dialog: who can be drawn, by rarity, and the chance of each rarity.

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/gacha/vn_base_pub_layer.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/widget/vn_slider.h"

#include <ranges>

namespace velorn {
namespace {

constexpr std::string_view kDialog = "BaseLayout/gachaDialog.qvs";
constexpr std::string_view kTitleRow = "BaseLayout/gachaDialogTitle.qvs";
constexpr std::string_view kRarityRow = "BaseLayout/gachaDialogRarity.qvs";
constexpr std::string_view kPickupRow = "BaseLayout/gachaDialogPickUp.qvs";
constexpr std::string_view kNameRow = "BaseLayout/gachaDialogName.qvs";
constexpr std::string_view kPercentRow = "BaseLayout/gachaDialogPercent.qvs";
constexpr float kSliderShare = 0.9f;

/// The rarities that have a picture of their own, and the widgets that show them.
constexpr std::pair<int, std::string_view> kRarityPictures[] = {
    {3, "rarity03"}, {5, "rarity05"}, {7, "rarity07"}, {10, "rarity10"}};

// Both titles sit in the same row layout, so a heading is made by showing one and hiding the
// other.
Widget* showTitle(Widget* row, std::string_view shown, std::string_view hidden)
{
    showWidget(row, shown);
    hideWidget(row, hidden);
    return row;
}

} // namespace

// Acts only when the touch ends and a current button is chosen. The gacha is found by the tag that
// setGacha wrote on that button, and point gachas get no dialog.
void VnBasePubLayer::percentButtonEvent(Widget* /*sender*/, gui::Event event)
{
    const Gacha* gacha = event == gui::Event::Ended && layout_.current ? gachaAt(layout_.current->tag()) : nullptr;
    const GroupMaster* master = gacha ? masterOf(*gacha) : nullptr;
    if (!master || master->type == GachaType::Points)
        return;
    if (layout_.tutorial)
        onConfNormalGachaDialogNo();

    Widget* dialog = gui::loadLayout(kDialog);
    Widget* main = gui::find(dialog, "mainPanel");
    if (!main)
        return;
    if (master->type == GachaType::Premium)
        hideWidget(main, "eventGachaLabel");
    if (master->type == GachaType::Event)
        hideWidget(main, "ombryGachaLabel");

    dialogList_ = gui::find<gui::ListView>(main, "percentList");
    dialogSlider_ = VnSlider::create();
    dialogSlider_->setup();
    dialogSlider_->setTouchEnabled(true);
    dialogSlider_->setPercentListener([this](Widget* sender, gui::Event e) { onDialogSliderBar(sender, e); });
    if (dialogList_) {
        dialogList_->setScrollListener([this](Widget* sender, gui::Event e) { onDialogSlideScrollView(sender, e); });
        const engine::Size size = dialogList_->size();
        const float thickness = dialogSlider_->getSizeReverce().width;
        // The slider is nine tenths as long as the list is high and stands one thickness beyond
        // the list's width, halfway up. For a list of 400 by 300 and a thickness of 20, the length
        // is 270 and the offset 420, 150.
        dialogSlider_->setSizeReverce({thickness, size.height * kSliderShare});
        dialogSlider_->setPosition(dialogList_->position() + engine::Point{size.width + thickness, size.height / 2});
        main->addChild(dialogSlider_);
    }
    getView()->openDialogWithWidget(closeCommand_, dialog, gui::find(dialog, "okButton"), nullptr);

    // Without a list the title row is not loaded either, because fillRates uses dialogList_
    // unchecked.
    if (Widget* title = dialogList_ ? gui::loadLayout(kTitleRow) : nullptr) {
        fillRates(title, *gacha, *master);
        // The rows are arranged before the jump, so that it goes to the top of the filled list.
        // The slider is then set to 0 to match.
        dialogList_->arrange();
        dialogList_->jumpToTop();
    }
    dialogSlider_->setPercent(0);
}

// Fills the list in two parts: first the units under a heading for each rarity, taking infos
// backwards, then a row with the chance of each rarity, taking infos forwards.
void VnBasePubLayer::fillRates(Widget* title, const Gacha& gacha, const GroupMaster& master)
{
    gui::ListView& list = *dialogList_;
    // A copy is used here because the row itself, with its other title showing, heads the second
    // part.
    list.addItem(showTitle(title->clone(), "title02", "title01"));

    const std::vector<int> pickup = VnStringTool::splitInt(master.pickup, ',');
    for (const VnGachaEntity::Info& info : gacha.infos | std::views::reverse) {
        Widget* heading = gui::loadLayout(kRarityRow);
        setRarityPercentWidget(heading, info.rarity);
        list.addItem(heading);
        // The pickup ids affect both the order of the units and the layout of their rows. A unit
        // for which makeUnitRow gives null is left out.
        for (const int unitId : VnGachaEntity::sortGachaListByPickUp(info.units, pickup)) {
            if (Widget* row = makeUnitRow(unitId, std::ranges::find(pickup, unitId) != pickup.end()))
                list.addItem(row);
        }
    }

    list.addItem(showTitle(title, "title01", "title02"));
    for (const VnGachaEntity::Info& info : gacha.infos) {
        Widget* row = gui::loadLayout(kPercentRow);
        setRarityPercentWidget(row, info.rarity);
        // The number is split at the point between two labels: 12.5 gives 12 and .5, while 3.0
        // gives 3 and an empty second label. Rounding comes first, so 3.04 also reads 3.
        const std::string percent = formatText("%.1f", info.percentage);
        const std::size_t point = percent.find('.');
        Widget* whole = setText(row, "percentValueLabel", percent.substr(0, point));
        const std::string decimals = point == std::string::npos ? std::string() : percent.substr(point + 1);
        const bool hasDecimals = decimals.find_first_not_of('0') != std::string::npos;
        Widget* part = setText(row, "percentValueLabel2", hasDecimals ? "." + decimals : std::string());
        // Done after both texts are set, because the sign stands at the right end of the last
        // label that shows something.
        if (Widget* sign = gui::findOptional(row, "percentSign"); sign && whole && part)
            sign->setX(hasDecimals ? part->bounds().right() : whole->bounds().right());
        list.addItem(row);
    }

    // Room below the last row, so that it can be read above the dialog's button.
    if (Widget* last = gui::loadLayout(kNameRow)) {
        setText(last, "name", {});
        hideWidget(last, "Image_Job");
        list.addItem(last);
    }
}

// Gives null for an unknown unit or a layout that does not load. An ordinary row needs only the
// name and the job icon and returns early; a pickup row goes on to the picture, cost, attribute
// and skills.
Widget* VnBasePubLayer::makeUnitRow(int unitMasterId, bool pickup) const
{
    const auto* unit = VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(unitMasterId);
    Widget* row = unit ? gui::loadLayout(pickup ? kPickupRow : kNameRow) : nullptr;
    if (!row)
        return nullptr;
    setText(row, "name", unit->name);
    if (!pickup) {
        VnWidgetFactory::setUnitJobIcon(gui::find(row, "Image_Job"), unit->attr);
        return row;
    }
    Widget* picture = gui::find(row, "unitImagePanel/unitImage");
    VnWidgetFactory::setUnitTopIconImage(picture, unitMasterId);
    if (picture)
        picture->setOpacity(255);
    setText(row, "costLabel", message("GAME_WORD_COST"));
    setNumber(row, "costValueLabel", unit->cost);
    setText(row, "typeLabel", message("GAME_WORD_ATTRIBUTE"));
    setText(row, "typeValueLabel", VnDigUnitMasterEntity::getAttrString(unit->attr));
    const auto& skills = entity<VnDigSkillEntity>();
    // An id below 1 stands for no skill, so the word for none is shown and the skill master is not
    // asked.
    const auto skillName = [&](int skillId) {
        return skillId < 1 ? message("GAME_WORD_NONE") : skills.getSkillMasterFromId(skillId).name;
    };
    setText(row, "activeSkillLabel", skillName(unit->skillIds[0]));
    setText(row, "autoSkillLabel", skillName(unit->skillIds[1]));
    return row;
}

// Shows the picture that matches and hides the others, so a rarity without an entry, such as 4,
// shows none. Pictures that a row lacks are skipped, which lets headings and percent rows share
// this.
void VnBasePubLayer::setRarityPercentWidget(Widget* row, int rarity)
{
    for (const auto& [pictured, name] : kRarityPictures) {
        if (Widget* image = gui::findOptional(row, name))
            image->setVisible(pictured == rarity);
    }
}

} // namespace velorn
