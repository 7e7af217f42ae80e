// The result's steps about other players: the partner's owner, and whoever the dig set out to rescue.

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "game/dig/dig_system.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/dig/vn_dig_scene_layer_clear.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/skill_balloon.h"

namespace velorn {
namespace {

// starsOf(3, 5) gives three filled and two hollow stars. The row has `most` stars whatever
// `filled` is, so a larger `filled` just fills it.
std::string starsOf(int filled, int most)
{
    std::string stars;
    for (int star = 1; star <= most; ++star)
        stars += star <= filled ? "★" : "☆";
    return stars;
}

} // namespace

// Shared by the partner's panel and the rescue panel. Each call adds a new card to
// "friendListCell", so a layout must get it once only.
void VnDigSceneLayer_Clear::showStatusPanel(Widget* layout, const VnFriendEntity::Friend& player)
{
    Widget* card = gui::loadLayout("BaseLayout/friendStatusPanel.qvs");
    addTo(layout, "window/friendListCell", card);
    setText(card, "infoPanel/levelLabel", message("GAME_PARAM_RANK_P_INT", player.user.lv));
    setText(card, "infoPanel/nameLabel", player.user.name);
    setText(card, "infoPanel/idLabel", VnStringTool::make9DigitString(player.user.code));

    const VnFriendEntity::FriendUnit& unit = player.unit;
    if (Widget* holder = gui::find(card, "mainPanel"))
        holder->addChild(VnWidgetFactory::createUnitIconWithWidget(unit.masterId, holder));
    Widget* status = gui::find(card, "statusPanel");
    setText(status, "unitNameLabel", VnDigUnitEntity::getUnitMasterFromId(unit.masterId).name);
    setText(status, "rarityLabel",
            starsOf(static_cast<int>(unit.rare), static_cast<int>(VnDigUnitMasterEntity::RARE::LE)));
    setNumber(status, "hpValueLabel", unit.vital);
    setNumber(status, "atkValueLabel", unit.attack);
    setNumber(status, "defValueLabel", unit.sld);
    setText(status, "critValueLabel", starsOf(critStars(unit.crit), kMostCritStars));

    const auto& skills = entity<VnDigSkillEntity>();
    const auto showSkill = [&](std::string_view name, int id) {
        const auto explain = [this, id](Widget*, gui::Event event) { SkillEvent(event, id); };
        // A slot with an id of 0 or less gets no icon, though its holder still has the touch
        // handler.
        if (Widget* holder = onTouch(card, name, explain); holder && id > 0)
            holder->addChild(VnWidgetFactory::createSkillIconImageWithWidget(skills, id, holder));
    };
    showSkill("skillImageA", unit.skillIds[0]);
    showSkill("skillImageB", unit.skillIds[1]);
}

/// `kind` is "Friend" or "Permit": each has its own lines for a won dig and for a lost one.
void VnDigSceneLayer_Clear::showFriendPoints(std::string_view kind, std::string_view pointsLabel)
{
    // A life of exactly 0 still counts as a won dig.
    const bool survived = system_->getLife() >= 0;
    showWidget(setText(friendPanel_, pointsLabel, message("GAME_PARAM_INT_SM", system_->getGachaPt())), {}, survived);
    for (const char* line : {"Label1", "Label2"}) {
        // With "Permit" after a won dig this shows ClearPermitLabel1 and ClearPermitLabel2 and
        // hides the two OverPermit lines.
        showWidget(friendPanel_, "Clear" + std::string(kind) + line, survived);
        showWidget(friendPanel_, "Over" + std::string(kind) + line, !survived);
    }
}

void VnDigSceneLayer_Clear::initFriendWidget()
{
    const VnFriendEntity::Partner partner = entity<VnFriendEntity>().getPartnerFromUid(system_->partnerUid);
    // Kept for initFriend, which decides by it between plain buttons and an application.
    isPartnerFriend_ = partner.isFriend;
    showStatusPanel(friendPanel_, partner);
    showWidget(friendPanel_, "FriendPanel", partner.isFriend);
    showWidget(friendPanel_, "RequestTitleImage", !partner.isFriend);
    showWidget(friendPanel_, "RequestPanel", !partner.isFriend);
    // Stays hidden until showApplicationResult puts it in place of the other two panels.
    hideWidget(friendPanel_, "RequestPermitPanel");
    showFriendPoints("Friend", "LABEL_FRIEND_GACHA_POINT");
}

void VnDigSceneLayer_Clear::initRescueWidget()
{
    showStatusPanel(rescuePanel_, entity<VnUserEntity>().otherPlayer);
    if (system_->result.rescueSucceeded)
        setText(rescuePanel_, "LABEL_RESCUE_GACHA_POINT", message("GAME_PARAM_S_INT", system_->result.legacySouls));
}

void VnDigSceneLayer_Clear::SkillEvent(gui::Event event, int skillId)
{
    followSkillTouch(skillBalloon_, event, entity<VnDigSkillEntity>(), skillId);
}

void VnDigSceneLayer_Clear::initFriend()
{
    // list_ is null if initGetItem did not run or found no list. cells_ keeps pointers into the
    // rows removed here and must not be used afterwards.
    if (list_) {
        list_->setVisible(false);
        list_->removeAllItems();
    }
    // A friend needs no application. A due lesson comes before the offer, and its end comes back
    // through the delegate passed here, so no buttons are offered meanwhile.
    if (isPartnerFriend_)
        offerButtons(buttonsAfterPartner());
    else if (isLessonDue(kFriendScript))
        VnTutorialLayer::startOn(*this, this, kFriendScript, kTutorialZ);
    else
        offerApplication(system_->partnerUid);
}

void VnDigSceneLayer_Clear::initRescue()
{
    // victims must not be empty, as front() of an empty container is undefined.
    offerApplication(system_->rescue.victims.front().uid);
}

VnDigSceneLayer_Clear::Buttons VnDigSceneLayer_Clear::buttonsAfterPartner() const
{
    // In a rescue dig the rescued player's step still follows; otherwise the map is next.
    return isRescueDig() ? Buttons::Next : Buttons::GoMap;
}

void VnDigSceneLayer_Clear::offerApplication(int uid, const Action& onReady)
{
    // requestFriendApply takes no argument, so selectedUid has to be set before the button that
    // sends the request appears.
    entity<VnFriendEntity>().selectedUid = uid;
    offerButtons(Buttons::Friend, onReady);
}

void VnDigSceneLayer_Clear::PermitButtonEvent()
{
    // The buttons go first, so that a second press cannot send the application twice.
    withdrawButtons();
    model<VnDigSceneModel>()->requestFriendApply();
}

void VnDigSceneLayer_Clear::showApplicationResult()
{
    // Applications of both steps end here. An enabled rescue panel marks the rescue step, the last
    // one with a panel, which leads to the map; the pointer may be null when there is no rescue.
    if (rescuePanel_ && rescuePanel_->isEnabled()) {
        offerButtons(Buttons::GoMap);
        return;
    }
    hideWidget(friendPanel_, "FriendPanel");
    hideWidget(friendPanel_, "RequestPanel");
    // The points and the word on the request are laid out in this panel.
    showWidget(friendPanel_, "RequestPermitPanel");
    showFriendPoints("Permit", "LABEL_PERMIT_GACHA_POINT");
    hideWidget(friendPanel_, "FailedFriendImage");
    showWidget(friendPanel_, "SuccessFriendImage", entity<VnFriendEntity>().applyResult == VnFriendEntity::kApplied);
    offerButtons(buttonsAfterPartner());
}

} // namespace velorn
