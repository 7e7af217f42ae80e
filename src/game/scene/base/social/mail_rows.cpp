/*
 * Builds the age text and the unit icons for mail rows. Both public icon functions start from the
 * unit's master record, overwrite it with the values they were given, call setupAbility() and
 * leave cloning, scaling and centring to addIcon().
 */
#include "game/scene/base/social/mail_rows.h"

#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

constexpr float kIconScale = 0.8f;

void addIcon(Widget* holder, const Widget* model, const VnDigUnitEntity::Unit& unit)
{
    if (!holder || !model)
        return;
    Widget* icon = model->clone();
    VnWidgetFactory::setUnitIconAllStatusForFriendSort(icon, unit, VnFriendEntity::SortType::UnitLv);
    icon->setScale(kIconScale, kIconScale);
    const engine::Size shown{icon->size().width * kIconScale, icon->size().height * kIconScale};
    const engine::Point anchor = icon->anchor();
    // The anchor's share of the scaled size is added so that the picture, not its anchor, is
    // centred. In a holder 100 wide, an icon 100 wide shows at 80: with anchor 0.5 x is 10 + 40 =
    // 50, with anchor 0 it is 10.
    icon->setPosition({(holder->size().width - shown.width) / 2 + anchor.x * shown.width,
                       (holder->size().height - shown.height) / 2 + anchor.y * shown.height});
    holder->addChild(icon);
}

} // namespace

std::string mailAge(const VnMailEntity::MailData& mail)
{
    return VnDateTool::convertDiffDateInt(mail.create, false, message("GAME_WORD_ONE_MINUTE_BEFORE"));
}

void addMailIcon(Widget* holder, const Widget* model, const VnMailEntity::Sender& sender)
{
    const VnMailEntity::SimpleUnit& leader = sender.unit;
    VnDigUnitEntity::Unit unit = VnDigUnitEntity::getUnitMasterFromId(leader.masterId);
    unit.level = leader.level;
    unit.vital = leader.vital;
    unit.attack = leader.attack;
    unit.sld = leader.sld;
    unit.favorite = sender.user.favorite;
    unit.setupAbility();
    addIcon(holder, model, unit);
}

void addUnitIcon(Widget* holder, const Widget* model, int masterId, int level)
{
    VnDigUnitEntity::Unit unit = VnDigUnitEntity::getUnitMasterFromId(masterId);
    unit.level = level;
    unit.setupAbility();
    addIcon(holder, model, unit);
}

} // namespace velorn
