#pragma once

#include "game/scene/dig/layout_player.h"
#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

#include <optional>

namespace velorn {

/// Opens when the party is lost, and offers three ways on: to end the run, to buy a continue, or to call for rescue,
/// which ends the run too.
class VnDigSceneLayer_gameover : public VnDigHubSceneLayer, public VnObserver, public VnTutorialLayerDelegate {
public:
    void openGameOver();

    void updateObserver(engine::Object* subject) override;
    void closeTutorial() override;

protected:
    void onEnter() override;
    void update(float /*seconds*/) override { setRescueRemainTime(); }

private:
    /// An endless or chained dungeon, which allows one continue.
    bool isSingleChance() const;
    void endOpen();
    void endtuto();
    void cbEndDungeon();
    void cbRetireYes();

    // The continue.
    bool checkCanContinue() const { return !continued_ || !isSingleChance(); }
    void setContinueTexts();
    void cbRespawnDungeon();
    Widget* createContinueWidget();
    void setUpOffer(Widget* dialog, std::string_view panel, std::string_view suffix, std::size_t index);
    void changeTouchEnableUseButtons(bool enabled);
    /// The player chose one of the offers: a question first.
    void cbContinueOffer(std::size_t index);
    void cbConfirmYes();
    void cbConfirmNo();
    void cbContinueInfinite();
    void takeContinueAnswer();
    void cbGoToShopYes();
    void cbDecideContinue();

    // The call for rescue.
    bool isRescueLessonDue() const;
    bool dungeonAllowsRescue() const;
    bool mayCallForRescue() const;
    void checkCanRescue();
    void setRescueRemainTime();
    void cbRescue();
    void initRescueSetting();
    void armRescueDialog(bool armed);
    void backRescue();
    void confirmRescue();
    void editMessage();
    void takeMessage(const std::string& typed);
    void takeRescueAnswer();

    Widget* panel_ = nullptr;
    /// While the dialog with the rescue message is open.
    VnUILayer* rescueDialog_ = nullptr;
    LayoutPlayer player_;
    bool continued_ = false;
    /// The offer that awaits the player's confirmation.
    std::optional<std::size_t> chosenOffer_;
    /// The server named a time before which no new call for rescue is taken.
    bool cooldown_ = false;
    /// The rescue has been unlocked on the map.
    bool firstHelp_ = false;
    /// The last call for rescue has been answered.
    bool requestDone_ = false;
    /// The rescue tutorial has been read, and the server is being told.
    bool isReportingLesson_ = false;
};

} // namespace velorn
