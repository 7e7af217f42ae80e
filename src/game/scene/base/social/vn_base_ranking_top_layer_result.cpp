// Where the player finished when a ranking has ended, and the rise since the last visit.

#include "engine/armature/bone.h"
#include "engine/gui/image_view.h"
#include "engine/gui/layout_animation.h"
#include "engine/gui/layout_reader.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/social/vn_base_ranking_top_layer.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"

#include <array>

namespace velorn {
namespace {

using Order = VnRankingEntity::Order;

constexpr std::string_view kResultLayout = "BaseLayout/ranking_dialog.qvs";
constexpr std::string_view kRankChangeLayout = "BaseLayout/rank_change_dialog.qvs";
/// The key of the rank-up window's animations.
constexpr std::string_view kRankChangeKey = "rank_change_dialog.qvs";
constexpr std::string_view kRowLayout = "BaseLayout/ranking_col.qvs";

constexpr float kResultWindowY = 150;
constexpr float kEmblemRise = 468;
constexpr int kEmblemZ = 100;
constexpr int kConfettiZ = 101;
constexpr float kDigitDelay = 1.0f / 30;
constexpr float kButtonDelay = 1.5f;

constexpr int kHonorPictures = 3;
// Pictures run from right to left: the first stands at x 168, the second at 118, the third at 68.
constexpr float kHonorLeft = 168;
constexpr float kHonorStep = 50;
constexpr float kHonorScale = 0.6f;
constexpr float kHonorDrop = 0.4f;

/// Each of the top ranks has an emblem, a white-in and a loop of its own.
constexpr int kTopRanks = 3;
constexpr int kSilverRanks = 10;
constexpr int kBronzeRanks = 20;
/// The emblem's children: a single rank from 1 to 9, then ten for each digit of a longer rank.
constexpr int kTwoDigitOnes = 10;
constexpr int kTwoDigitTens = 20;
constexpr int kThreeDigitOnes = 30;
constexpr int kThreeDigitTens = 40;
// The highest child lies outside the four blocks of ten. It is hidden for ranks 4 to 99 and left
// showing from 100 up.
constexpr int kRankChildren = 50;
constexpr float kRankChangeDelay = 0.6f;
constexpr engine::Point kOwnRowPlace{0, -54};

// The emblem and the confetti poll under separate names, because at rank 1 both wait for a
// movement at the same time and one name holds one poll.
constexpr std::string_view kPollTimer = "rankingEmblemPoll";
constexpr std::string_view kConfettiTimer = "rankingConfettiPoll";
constexpr std::string_view kDigitTimer = "rankingEmblemDigits";
constexpr std::string_view kButtonTimer = "rankingResultButton";
constexpr std::string_view kRankChangeTimer = "rankingRankChange";

struct Emblem {
    std::string_view file;
    std::string_view name;
};

// The limits are inclusive and tested from the best rank down, so 3 still gets the top emblem, 4
// to 10 silver, 11 to 20 bronze and 21 onwards green.
Emblem emblemFor(int rank)
{
    if (rank <= kTopRanks)
        return {"screen_anim/ranking_emblem_top3/ranking_emblem_top3.qvx", "ranking_emblem_top3"};
    if (rank <= kSilverRanks)
        return {"screen_anim/ranking_silver/ranking_silver.qvx", "ranking_silver"};
    if (rank <= kBronzeRanks)
        return {"screen_anim/ranking_bronze/ranking_bronze.qvx", "ranking_bronze"};
    return {"screen_anim/ranking_green/ranking_green.qvx", "ranking_green"};
}

/// The emblem's children for single ranks, and for the digits of two and of three.
std::string rankChildName(int child)
{
    // Child 34 takes entry 34 / 10 - 1 = 2 and becomes "rank_34". Children below 10 are padded, so
    // 7 becomes "rank_07", and 50 also takes the last return, which keeps the index within the
    // four entries.
    constexpr std::array<std::string_view, 4> kDigitNames{"rank_1%d", "rank_2%d", "rank_3%d", "rank_4%d"};
    if (child >= kTwoDigitOnes && child < kRankChildren)
        return formatText(kDigitNames.at(child / 10 - 1), child % 10);
    return formatText("rank_%02d", child);
}

// Both ends are included. A kept child outside the range hides the whole range, which is what
// callers want when they pass 0.
void hideAllBut(std::vector<int>& hidden, int first, int last, int kept)
{
    for (int child = first; child <= last; ++child) {
        if (child != kept)
            hidden.push_back(child);
    }
}

} // namespace

std::vector<int> VnBaseRankingTopLayer::hiddenRankChildren(int rank)
{
    std::vector<int> hidden;
    if (rank > kTopRanks && rank < 10) {
        hideAllBut(hidden, 1, kRankChildren, rank);
    } else if (rank >= 10 && rank < 100) {
        // Rank 57 hides 1 to 9, keeps 17 for the 7 and 25 for the 5, and hides 30 to 50.
        hideAllBut(hidden, 1, kTwoDigitOnes - 1, 0);
        hideAllBut(hidden, kTwoDigitOnes, kTwoDigitTens - 1, kTwoDigitOnes + rank % 10);
        hideAllBut(hidden, kTwoDigitTens, kThreeDigitOnes - 1, kTwoDigitTens + rank / 10);
        hideAllBut(hidden, kThreeDigitOnes, kRankChildren, 0);
    } else if (rank >= 100) {
        // Rank 234 hides 1 to 29 and keeps 34 for the ones and 43 for the tens. The last range
        // stops at 49, so child 50 stays visible.
        hideAllBut(hidden, 1, kThreeDigitOnes - 1, 0);
        hideAllBut(hidden, kThreeDigitOnes, kThreeDigitTens - 1, kThreeDigitOnes + rank % 10);
        hideAllBut(hidden, kThreeDigitTens, kRankChildren - 1, kThreeDigitTens + rank / 10 % 10);
    }
    // Ranks 1 to 3 get an empty list, as their emblems have no digits to pick.
    return hidden;
}

// Builds the result window and starts the emblem over it. Nothing opens unless the player has a
// row with a score of at least 1. The window's button and honor panel stay out of use until
// finishEmblem brings them back at the end of the animation.
void VnBaseRankingTopLayer::openRankingResult()
{
    const Order* own = ownOrder();
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    if (!own || own->scoreValue() < 1 || !dialogs)
        return;
    Widget* result = gui::loadLayout(kResultLayout);
    if (!result)
        return;
    result->setTouchEnabled(false);
    result->setTag(kResultTag);
    setText(result, "titleBase/titleLabel", ranking().title);
    setText(result, "Label_SubTitle", formatText("%s %s", ranking().caption, own->score));
    setText(result, "Label_Rank", message("GAME_PARAM_INT_PLACE", own->rank));

    if (Widget* honors = gui::find(result, "Panel_Honor")) {
        std::string texts;
        for (std::size_t i = 0; i < own->honors.size(); ++i) {
            // Every caption goes into the text, one per line, while pictures stop after the third.
            // With five honors there are five lines and three pictures.
            texts += (i > 0 ? "\n" : "") + own->honors[i].caption;
            if (i >= kHonorPictures)
                continue;
            auto* picture = engine::make<gui::ImageView>(formatText("ranking/honor_%02d.qvp", i + 1));
            picture->setPosition({kHonorLeft - kHonorStep * static_cast<float>(i),
                                  honors->size().height - kHonorDrop * honors->size().height});
            picture->setScale(kHonorScale);
            honors->addChild(picture);
        }
        setText(honors, "Label_HonorResult", texts);
        // The panel is filled now but stays hidden until finishEmblem shows it, so the honors
        // don't appear ahead of the rank.
        honors->setVisible(false);
    }

    dialogs->openAttentionDialog("", "", closeResultCommand_, result, message("GAME_WORD_TO_NEXT"));
    // The back panel is looked up after the dialog has been opened with the result as its content,
    // then takes the size of that content.
    Widget* window = dialogs->getWidgetByName("backPanel");
    if (window) {
        window->setSize(result->size());
        window->setY(kResultWindowY);
        result->setPosition({0, 0});
    }
    // The button stays disabled while the emblem plays, which keeps the player from closing the
    // dialog halfway through the animation.
    disableWidget(window, "blank_btn");

    const int rank = own->rank;
    const Emblem kind = emblemFor(rank);
    VnArmature* emblem = VnArmature::createWithFile(kind.file, kind.name);
    if (!emblem || !window)
        return;
    // The emblem is a child of the dialog layer, not of the window, so its place is worked out
    // from the window's origin in world coordinates: centred across the window and 468 above that
    // origin.
    const engine::Point base = window->toWorld(engine::Point{});
    emblem->setPosition({base.x + window->size().width / 2, base.y + kEmblemRise});
    dialogs->addChild(emblem, kEmblemZ, kEmblemTag);
    // First place gets a second armature from the same file, one step above the emblem, since one
    // armature can't play the emblem's loop and the confetti's movement together. It waits hidden
    // until finishEmblem finds it by its tag.
    if (rank == 1) {
        if (VnArmature* confetti = VnArmature::createWithFile(kind.file, kind.name)) {
            confetti->setPosition(emblem->position());
            confetti->setVisible(false);
            dialogs->addChild(confetti, kConfettiZ, kConfettiTag);
        }
    }
    playEmblem(emblem, rank);
}

// Polls the armature at interval 0 until the named movement has ended, then runs the next step
// once. The tag picks the timer, so an armature must have been added under its tag before it is
// passed in here. A new wait replaces the one running under the same name.
void VnBaseRankingTopLayer::whenComplete(VnArmature* armature, std::string_view name, std::function<void()> next)
{
    const std::string_view timer = armature->tag() == kConfettiTag ? kConfettiTimer : kPollTimer;
    unschedule(timer);
    schedule(timer, 0,
             [this, timer, armature = engine::Ref<VnArmature>(armature), movement = std::string(name),
              next = std::move(next)](float /*seconds*/) {
                 // Completion alone is not enough: the movement's name must match too, or the end
                 // of another movement would trigger this step.
                 const engine::Armature& bones = armature->armature();
                 if (!bones.isComplete() || bones.currentMovement() != movement)
                     return;
                 // The next step may start another poll under this name.
                 const auto step = next;
                 // Unscheduling can destroy this callback along with its captures, so the step
                 // runs from the local copy.
                 unschedule(timer);
                 step();
             });
}

// Plays move_in, start and the white-in one after another, each begun when the one before is
// complete, and ends in finishEmblem. The steps hold the emblem as a plain pointer, so
// removeEmblems has to stop the polls before it removes the emblem.
void VnBaseRankingTopLayer::playEmblem(VnArmature* emblem, int rank)
{
    playSound(VnSeId::Fanfare);
    emblem->playAnimation("move_in");
    whenComplete(emblem, "move_in", [this, emblem, rank] {
        emblem->playAnimation("start");
        whenComplete(emblem, "start", [this, emblem, rank] {
            // Rank 2 plays "white_in_2", while rank 15 plays the plain "white_in" of its own
            // emblem file.
            const std::string whiteIn = rank <= kTopRanks ? formatText("white_in_%d", rank) : std::string("white_in");
            emblem->playAnimation(whiteIn);
            if (rank > kTopRanks) {
                // The digits are picked shortly after the white-in has started, by hiding the
                // bones of all other ranks. A bone missing from the emblem file is skipped.
                scheduleOnce(kDigitTimer, kDigitDelay, [emblem = engine::Ref<VnArmature>(emblem), rank] {
                    for (const int child : hiddenRankChildren(rank)) {
                        if (engine::Bone* bone = emblem->armature().findBone(rankChildName(child)))
                            bone->setHidden(true);
                    }
                });
            }
            whenComplete(emblem, whiteIn, [this, emblem, rank] { finishEmblem(emblem, rank); });
        });
    });
}

void VnBaseRankingTopLayer::finishEmblem(VnArmature* emblem, int rank)
{
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    // From rank 4 on no further movement is started.
    if (rank <= kTopRanks)
        emblem->playAnimation(formatText("emb_%d_loop", rank));
    if (auto* confetti = rank == 1 ? dialogs->childByTag<VnArmature>(kConfettiTag) : nullptr) {
        confetti->setVisible(true);
        confetti->playAnimation("emb_1_cnf_in");
        whenComplete(confetti, "emb_1_cnf_in", [confetti] { confetti->playAnimation("emb_1_cnf_loop"); });
    }
    showWidget(dialogs->getWidgetByName("backPanel"), "Panel_Dialog/Panel_Honor");
    // The button comes back 1.5 seconds after the honors appear. The dialog layer is fetched again
    // then, as it may be gone by that time.
    scheduleOnce(kButtonTimer, kButtonDelay, [this] {
        if (VnSceneDialogLayer* overlay = getView()->getDialogLayer())
            enableWidget(overlay->getWidgetByName("backPanel"), "blank_btn");
    });
}

void VnBaseRankingTopLayer::cbCloseRankDialog()
{
    removeEmblems();
    if (titleModel())
        enableHomeButton(false);
}

// The timers go first, because their steps use the emblem and confetti about to be removed. A
// button timer left running would enable the button of whichever back panel is open when it fires.
void VnBaseRankingTopLayer::removeEmblems()
{
    unschedule(kPollTimer);
    unschedule(kConfettiTimer);
    unschedule(kDigitTimer);
    unschedule(kButtonTimer);
    if (VnSceneDialogLayer* dialogs = getView() ? getView()->getDialogLayer() : nullptr) {
        dialogs->removeChildByTag(kEmblemTag);
        dialogs->removeChildByTag(kConfettiTag);
    }
}

// Prepares the window hidden, then shows it after 0.6 seconds with its opening animation. A tap
// closes it once that animation is over. Without a row of the player's own nothing opens.
void VnBaseRankingTopLayer::openRankChangeWindow()
{
    const Order* own = ownOrder();
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    Widget* window = own && dialogs ? gui::loadLayout(kRankChangeLayout) : nullptr;
    if (!window)
        return;
    const VnRankingEntity& rank = ranking();
    dialogs->openDialogWithWidget(nullptr, window, nullptr, nullptr);
    window->setVisible(false);
    setText(window, "Atlas_number", formatText("%d", rank.myRank));

    if (rank.myRank == 1) {
        hideWidget(window, "Label_4");
        hideWidget(window, "Label_3");
    } else {
        // The points to the next rank: to the nearest above with another score.
        long long above = 0;
        // Players with the same score are passed over. With scores 95, 80, 80 and the player
        // third, the search skips the 80 and finds 95, a gap of 15. If everyone above is level,
        // the first row's score remains and the gap is 0.
        if (ownIndex_ > 0) {
            above = rank.orders.front().scoreValue();
            for (int index = ownIndex_ - 1; index >= 0; --index) {
                if (rank.orders[index].score != own->score) {
                    above = rank.orders[index].scoreValue();
                    break;
                }
            }
        }
        if (above > 0)
            setText(window, "Label_4", formatText("%lld==", above - own->scoreValue()));
        else
            hideWidget(window, "Label_4");
    }

    if (Widget* row = gui::loadLayout(kRowLayout)) {
        // The row is built by the same method as the list's rows, then made untouchable together
        // with its unit icon, so that taps are left to the window.
        setupRankingUser(ownIndex_, row, *own, true);
        row->setPosition(kOwnRowPlace);
        row->setTouchEnabled(false);
        setTouchable(row, "Panel_UnitIcon", false);
        addTo(window, "Panel_Self_Col", row);
    }

    // Runs after the closing animation. Both calls depend on whether the screen is in the home
    // base, where the home button is enabled again; in the title scene it is disabled.
    rankChangeClosed_ = [this] {
        if (VnSceneDialogLayer* overlay = getView()->getDialogLayer())
            overlay->closeUILayer(homeModel() != nullptr);
        enableHomeButton(homeModel() != nullptr);
    };
    // The touch handler is attached when the opening animation ends, so a tap during it can't
    // start the closing one.
    rankChangeShown_ = [this, window = engine::Ref<Widget>(window)] {
        onTouch(window, {}, [this](Widget* sender, gui::Event event) {
            if (event == gui::Event::Ended)
                closeRankChangeWindow(sender);
        });
    };
    // The reference keeps the window alive through the delay, even if the dialog drops it earlier.
    scheduleOnce(kRankChangeTimer, kRankChangeDelay, [this, window = engine::Ref<Widget>(window)] {
        window->setVisible(true);
        // The animation may outlive the screen.
        gui::LayoutAnimation::play(kRankChangeKey, "ranking_up_window", [this, alive = Weak<VnObserver>(this)] {
            if (alive.get() && rankChangeShown_)
                rankChangeShown_();
        });
    });
}

void VnBaseRankingTopLayer::closeRankChangeWindow(Widget* window)
{
    // Touch is switched off first, so a second tap can't start the closing animation again and run
    // the close step twice.
    window->setTouchEnabled(false);
    gui::LayoutAnimation::play(kRankChangeKey, "ranking_up_window_out", [this, alive = Weak<VnObserver>(this)] {
        if (alive.get() && rankChangeClosed_)
            rankChangeClosed_();
    });
}

} // namespace velorn
