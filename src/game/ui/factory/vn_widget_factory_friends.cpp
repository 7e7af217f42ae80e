/*
 * Builds the rows for friends and partners, the simpler card cell and the dialog that asks about a
 * friend. Rows of both kinds come from createRow, which clones the model's cell and fills in
 * status, name, rank, leader icon and skills; the public methods then hide what does not apply.
 * The sort order decides which value the status label shows, through statusText. The dialog embeds
 * a card cell built by createFriendListCell.
 */
#include "engine/gui/label.h"
#include "engine/gui/layout_reader.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

using Friend = VnFriendEntity::Friend;
using SortType = VnFriendEntity::SortType;

constexpr engine::Color kStatusYellow{255, 255, 0};

/// By SortType.
constexpr std::string_view kSortNames[] = {
    "GAME_WORD_RARE",
    "GAME_WORD_RANK",
    "GAME_WORD_UNIT_LV",
    "GAME_WORD_PHYSICAL_STRENGTH",
    "GAME_WORD_OFFENSIVE_ABILITY",
    "GAME_WORD_DEFENCE",
    "GAME_WORD_CRITICAL",
    "GAME_WORD_FAVORITES",
    "GAME_WORD_PLAY_TIME",
};

/// None for a value that is no order.
std::optional<std::string> statusText(const Friend& record, SortType sort)
{
    const auto& [user, unit] = record;
    // There is no default case: a value outside the enumeration drops out of the switch and
    // reaches the nullopt below.
    switch (sort) {
    case SortType::UnitRare: return message("GAME_PARAM_RARE_STR", VnDigUnitMasterEntity::getRareString(unit.rare));
    case SortType::UserLv: return message("GAME_PARAM_RANK_C_INT", user.lv);
    case SortType::UnitLv: return message("GAME_PARAM_UNIT_LV_INT", unit.level);
    case SortType::UnitHp: return message("GAME_PARAM_HP_C_INT", unit.vital);
    case SortType::UnitAttack: return message("GAME_PARAM_ATK_C_INT", unit.attack);
    case SortType::UnitShield: return message("GAME_PARAM_SLD_C_INT", unit.sld);
    case SortType::UnitCritical: return message("GAME_PARAM_CRT_C_INT", critStars(unit.crit));
    // The empty string for a non-favourite is still a text and clears the label, unlike nullopt,
    // which makes setUnitStatus keep what the label had.
    case SortType::Favorite: return user.favorite != 0 ? message("GAME_WORD_FAVORITES") : std::string();
    case SortType::PlayTime:
        return message("GAME_PARAM_LAST_LOGIN_STR", VnDateTool::convertDiffDateInt(user.lastAccess));
    }
    return std::nullopt;
}

// Builds the unit for the row's icon: master data first, then the friend's own values laid over
// it. The favourite mark comes from the user, not from the unit.
VnDigUnitEntity::Unit leaderOf(const Friend& record)
{
    VnDigUnitEntity::Unit unit = VnDigUnitEntity::getUnitMasterFromId(record.unit.masterId);
    unit.copy(record.unit);
    // Set after copy, so that nothing copy writes can replace these two.
    unit.crit = record.unit.crit;
    unit.favorite = record.user.favorite;
    return unit;
}

/// What the rows of friends and of partners have in common.
Widget* createRow(const Friend& record, const VnDigSkillEntity& skills, const VnWidgetFactory::FriendRowModel& model)
{
    if (!model.cell)
        return nullptr;
    // The model's cell is only a template; cloning it lets one model serve many rows.
    Widget* row = model.cell->clone();
    // First, since the icon brings a label of the same name.
    VnWidgetFactory::setUnitStatus(record, row, model.sort);
    setText(row, "nameLabel", record.user.name);
    setText(row, "rankLabel", message("GAME_PARAM_RANK_P_INT", record.user.lv));

    // The touch listener is attached even when the model has no icon template. The icon and the
    // tag are added only when it has one.
    if (Widget* holder = onTouch(row, "imagePanel", model.onIcon); holder && model.icon) {
        Widget* icon = model.icon->clone();
        VnWidgetFactory::setUnitIconAllStatusForFriendSort(icon, leaderOf(record), model.sort);
        holder->addChild(icon);
        // The user's id rides on the panel that takes the touch, which is how onIcon can tell
        // whose row it was.
        holder->setTag(record.user.uid);
    }
    for (const auto& [name, skillId] :
         {std::pair{"skillImageA", record.unit.skillIds[0]}, std::pair{"skillImageB", record.unit.skillIds[1]}}) {
        // A skill id of 0 or less means an empty slot: it gets neither a picture nor a touch
        // listener.
        if (Widget* holder = skillId > 0 ? onTouch(row, name, model.onSkill) : nullptr)
            holder->addChild(VnWidgetFactory::createSkillIconImageWithWidget(skills, skillId, holder));
    }
    return row;
}

} // namespace

std::string VnWidgetFactory::friendSortName(SortType sort)
{
    // A negative value turns into a huge index in the cast, so the single comparison below guards
    // both ends. The names stand in the order of SortType, and a new order needs its name at the
    // same position.
    const auto index = static_cast<std::size_t>(sort);
    return index < std::size(kSortNames) ? message(kSortNames[index]) : std::string();
}

Widget* VnWidgetFactory::createFriendListCell(const FriendCard& card, const Widget* widget)
{
    // The cell is filled at its layout size and fitted to the given widget as the last step.
    Widget* cell = gui::loadLayout("BaseLayout/friendListCell.qvs");
    if (Widget* holder = gui::find(cell, "imagePanel"))
        holder->addChild(createUnitIconWithWidget(card.masterId, holder));

    // A 0 in either field means that the level is unknown, and both the caption and the number are
    // hidden.
    const bool hasLevel = card.unitLevel != 0 && card.unitLevelMax != 0;
    if (!hasLevel)
        hideWidget(cell, "unitLevelLabel");
    // A unit at its highest level shows a fixed word instead of the number: 30 of 70 reads "30",
    // 70 of 70 reads the GAME_PARAM_EBQ text.
    setText(showWidget(cell, "AtlasLabel", hasLevel), {},
            card.unitLevel == card.unitLevelMax ? message("GAME_PARAM_EBQ") : std::to_string(card.unitLevel));
    setText(cell, "levelLabel", message("GAME_PARAM_RANK_P_INT", card.rank));
    // Rank 0 counts as no rank, so the label just written is hidden again.
    if (card.rank == 0)
        hideWidget(cell, "levelLabel");
    setText(cell, "nameLabel", card.name);
    setText(cell, "lastPlayTimeLabel", card.lastPlay);
    return fitted(cell, widget);
}

Widget* VnWidgetFactory::createFriendDetailWidget(const FriendCard& card, FriendQuestion question)
{
    Widget* dialog = gui::loadLayout("BaseLayout/friendConfirmDialog.qvs");
    VnSnapTool::snap(dialog, VnSnapTool::PLACE::Centre);

    Widget* panel = gui::find(dialog, "backPanel");
    if (Widget* holder = gui::find(panel, "listCellPanel"))
        holder->addChild(createFriendListCell(card, holder));

    using enum FriendQuestion;
    const bool known = question == Accept || question == Decline || question == Delete;
    // Any other question keeps the layout's title and shows every line.
    if (known) {
        // Accept and Decline share the registration title; only Delete has its own.
        setText(panel, "titleBase/titleLabel",
                message(question == Delete ? "GAME_WORD_FRIEND_DELETION" : "GAME_WORD_FRIEND_REGISTRATION"));
    }
    showWidget(panel, "messageAcceptLabel", !known || question == Accept);
    showWidget(panel, "messageDeclineLabel", !known || question == Decline);
    showWidget(panel, "messageDeleteLabel", !known || question == Delete);
    // The confirm line goes with Decline and Delete. Accept shows its own line alone.
    showWidget(panel, "messageConfirmLabel", !known || question != Accept);
    return dialog;
}

// Writes the value that the list is sorted by into the row. Without a text for the order, the
// label keeps its words but still turns yellow.
void VnWidgetFactory::setUnitStatus(const Friend& record, Widget* cell, SortType sort)
{
    auto* label = gui::find<gui::Label>(cell, "unitStatusLabel");
    if (!label)
        return;
    if (const std::optional<std::string> text = statusText(record, sort))
        label->setText(*text);
    label->setColor(kStatusYellow);
}

Widget* VnWidgetFactory::createFriendListCell2(const Friend& record, const VnDigSkillEntity& skills,
                                               const FriendRowModel& model)
{
    Widget* row = createRow(record, skills, model);
    // The helpers are applied to the finished row, so these settings override whatever the cloned
    // template had.
    disableWidget(row, "btnDecide");
    hideWidget(row, "friendLabel");
    setText(row, "lastPlayTimeLabel", VnDateTool::convertDiffDateInt(record.user.lastAccess));
    return row;
}

Widget* VnWidgetFactory::createPartnerListCell(const VnFriendEntity::Partner& partner, const VnDigSkillEntity& skills,
                                               const FriendRowModel& model)
{
    Widget* row = createRow(partner, skills, model);
    // The template's friend label is left alone for partners who are friends already, and hidden
    // for the others.
    if (!partner.isFriend)
        hideWidget(row, "friendLabel");
    hideWidget(row, "lastPlayTimeLabel");
    return row;
}

} // namespace velorn
