/*
 * Plays a numbered tutorial script: the guide slides in, a balloon shows up to three pages, and
 * the guide slides out again. startOn finds or creates the layer and calls startTutorial, which
 * schedules displayMessage for the end of the slide. From there backButtonEvent turns the pages on
 * taps and at last schedules finishedTutorial, which tells the delegate. script_ selects the row
 * of kScripts and page_ the page, counted from 0. Each page shuts out taps through acceptsTaps_
 * until the read timer fires.
 */
#include "game/ui/overlay/vn_tutorial_layer.h"

#include "engine/gui/layout_animation.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

/// The guide's pictures.
enum class Mood { Explaining = 1, Cheering = 2, Worried = 3, Thinking = 4 };

// The table below fills these by position, so their order must not change. An empty page2 or page3
// ends the script before that page, and page3 is reached only through page2.
struct Script {
    /// Empty for none.
    std::string_view caption;
    std::string_view message;
    std::string_view page2;
    std::string_view page3;
    Mood mood = Mood::Explaining;
};

/// From script 1.
constexpr Script kScripts[] = {
    {"TUTO1_MAP_SELECT_DUNGEON_CAPTION", "TUTO1_MAP_SELECT_DUNGEON"},
    {"TUTO1_DUNGEON_START_CAPTION", "TUTO1_DUNGEON_START"},
    {"", "TUTO1_DUNGEON_START_P2"},
    {"TUTO1_DUNGEON_START_CAPTION_P3", "TUTO1_DUNGEON_START_P3"},
    {"TUTO1_DUNGEON_HARD_BLOCK_CAPTION", "TUTO1_DUNGEON_HARD_BLOCK"},
    {"TUTO1_DUNGEON_HALFWAY_CAPTION", "TUTO1_DUNGEON_HALFWAY"},
    {"TUTO1_DUNGEON_MAGIC_STONE_CAPTION", "TUTO1_DUNGEON_MAGIC_STONE"},
    {"TUTO1_DUNGEON_GAMEOVER_CAPTION", "TUTO1_DUNGEON_GAMEOVER", "", "", Mood::Worried},
    {"TUTO2_MAP_NEXT_MISSION_CAPTION", "TUTO2_MAP_NEXT_MISSION", "", "", Mood::Cheering},
    {"TUTO2_DUNGEON_ATTACK_MONSTER_CAPTION", "TUTO2_DUNGEON_ATTACK_MONSTER", "TUTO2_DUNGEON_ATTACK_MONSTER_P2"},
    {"TUTO2_DUNGEON_ENERGY_GET_CAPTION", "TUTO2_DUNGEON_ENERGY_GET", "TUTO2_DUNGEON_ENERGY_GET_P2"},
    {"TUTO2_DUNGEON_LEGACY_SOUL_CAPTION", "TUTO2_DUNGEON_LEGACY_SOUL", "TUTO2_DUNGEON_LEGACY_SOUL_P2"},
    {"TUTO3_MAP_NEXT_MISSION_CAPTION", "TUTO3_MAP_NEXT_MISSION", "", "", Mood::Thinking},
    {"TUTO3_DECK_SELECT_FIRST_CAPTION", "TUTO3_DECK_SELECT_FIRST"},
    {"TUTO3_UNIT_CHANGE_CAPTION", "TUTO3_UNIT_CHANGE"},
    {"TUTO3_UNIT_STATUS_CAPTION", "TUTO3_UNIT_STATUS"},
    {"TUTO3_UNIT_TYPE_CAPTION", "TUTO3_UNIT_TYPE", "TUTO3_UNIT_TYPE_P2"},
    {"TUTO3_DECK_START_DUNGEON_CAPTION", "TUTO3_DECK_START_DUNGEON", "", "", Mood::Cheering},
    {"TUTO3_DUNGEON_START_CAPTION", "TUTO3_DUNGEON_START"},
    {"TUTO3_DUNGEON_END_CAPTION", "TUTO3_DUNGEON_END"},
    {"TUTO3_DANGER_ZONE_CAPTION", "TUTO3_DANGER_ZONE"},
    {"TUTO4_MAP_GACHA_START_CAPTION", "TUTO4_MAP_GACHA_START"},
    {"TUTO4_MAP_GACHA_END_CAPTION", "TUTO4_MAP_GACHA_END", "TUTO4_MAP_GACHA_END_P2", "", Mood::Cheering},
    {"TUTO_UNIT_COMPOSITION_CAPTION", "TUTO_UNIT_COMPOSITION"},
    {"TUTO_MAP_LITHOGRAPH_CAPTION", "TUTO_MAP_LITHOGRAPH"},
    {"TUTO_MAP_VEHICLE_CAPTION", "TUTO_MAP_VEHICLE"},
    {"TUTO_MAP_SOUL_CAPTION", "TUTO_MAP_SOUL"},
    {"TUTO_MAP_VICTIM_HELP_CAPTION", "TUTO_MAP_VICTIM_HELP"},
    {"TUTO_DUNGEON_RESCUE_CAPTION", "TUTO_DUNGEON_RESCUE"},
    {"TUTO_PARTNER_SELECT_SUBMEMBER_CAPTION", "TUTO_PARTNER_SELECT_SUBMEMBER"},
    {"TUTO_SET_GACHA_UNIT_CAPTION", "TUTO_SET_GACHA_UNIT"},
    {"TUTO_APPLY_FRIEND_CAPTION", "TUTO_APPLY_FRIEND"},
    {"TUTO_RANKING_STEP1_CAPTION", "TUTO_RANKING_STEP1", "TUTO_RANKING_STEP1_P2"},
    {"TUTO_RANKING_STEP2_CAPTION", "TUTO_RANKING_STEP2", "TUTO_RANKING_STEP2_P2"},
    {"TUTO_ARTICLE_STEP1_CAPTION", "TUTO_ARTICLE_STEP1"},
    {"", "TUTO_ARTICLE_STEP2", "TUTO_ARTICLE_STEP2_P2"},
    {"", "TUTO_ARTICLE_STEP3"},
    {"TUTO_INFINITY_DUNGEON_CAPTION", "TUTO_INFINITY_DUNGEON", "TUTO_INFINITY_DUNGEON_P2", "TUTO_INFINITY_DUNGEON_P3"},
};

/// Its balloon is short and low, to leave in sight the figures that it talks about.
constexpr int kUnitStatusScript = 16;
/// Its second page shows the marks of the unit types.
constexpr int kUnitTypeScript = 17;

/// Where a widget is, and how tall.
struct Span {
    float y = 0;
    float height = 0;
};

// Position first, then height, as in Span.
constexpr Span kBalloon{440, 330};
constexpr Span kLowBalloon{340, 230};
// The message sits lower and is less tall when a caption stands above it.
constexpr Span kTextUnderCaption{-20, 190};
constexpr Span kTextAlone{10, 260};

constexpr std::string_view kLayout = "BaseLayout/tutorial.qvs";
constexpr int kTouchPriority = -2900;
constexpr int kRootTag = 111111;
constexpr std::string_view kSlideTimer = "slide";
constexpr float kSlideSeconds = 1;
constexpr std::string_view kReadTimer = "read";
constexpr float kShortestRead = 1.5f;
constexpr float kLongestRead = 4;
/// Letters a second, a slow reader's pace.
constexpr float kReadingSpeed = 30;

// Only the position and the height change; the width stays as the layout has it.
void place(Widget* widget, Span span)
{
    if (widget) {
        widget->setY(span.y);
        widget->setSize({widget->size().width, span.height});
    }
}

// An empty text hides the label, so a script without a caption leaves no empty one behind.
void showText(Widget* balloon, std::string_view label, std::string_view text)
{
    showWidget(setText(balloon, label, text), {}, !text.empty());
}

std::string textOf(std::string_view key)
{
    return key.empty() ? std::string() : message(key);
}

/// The balloon grows about its middle; these two keep to its edges.
void keepEdges(Widget* balloon)
{
    // Both edges are placed from the middle: a balloon 330 tall has them at 165 and -165, the low
    // one of 230 at 115 and -115. Call this after the balloon's height has been set.
    const float half = balloon->size().height / 2;
    if (Widget* top = balloon->find("topEdge"))
        top->setY(half);
    if (Widget* bottom = balloon->find("bottomEdge"))
        bottom->setY(-half);
}

} // namespace

VnTutorialLayer* VnTutorialLayer::startOn(VnSceneLayer& screen, VnTutorialLayerDelegate* delegate, int script, int z)
{
    // A screen has one such layer, used again for each script. On later calls z has no effect, but
    // the delegate is replaced.
    VnTutorialLayer* balloon = of(screen);
    if (!balloon) {
        balloon = createWithView<VnTutorialLayer>(screen.getView());
        // The layer joins the screen before the script starts, since startTutorial works on the
        // root_ that onEnter creates.
        screen.addChild(balloon, z, kTag);
    }
    balloon->setDelegate(delegate);
    balloon->startTutorial(script);
    return balloon;
}

void VnTutorialLayer::keyBackClicked()
{
    // The play layer pauses, and a dig must not run on behind a dialog that says it cannot go back.
    if (getView<VnDigSceneView>())
        return;
    VnHubLayer::keyBackClicked();
}

void VnTutorialLayer::onEnter()
{
    root_ = VnUILayer::createIn(*this);
    root_->setTag(kRootTag);
    root_->setTouchPriority(kTouchPriority);
    Widget* panel = VnSnapTool::snap(root_->addLayout(kLayout), VnSnapTool::PLACE::Bottom);
    // The whole panel listens, so a tap need not hit the balloon.
    onTouch(panel, {}, [this](Widget* sender, gui::Event event) { backButtonEvent(sender, event); });
    disableWidget(panel, {});
    VnSnapTool::deployWithinScreen(gui::find(panel, "charParentPanel"), VnSnapTool::PLACE::Centre);
}

void VnTutorialLayer::onExit()
{
    if (root_)
        root_->removeAllChildren();
}

void VnTutorialLayer::startTutorial(int script)
{
    // Scripts count from 1, so number 16 is row 15 of the table. A number out of range is ignored:
    // whatever is running goes on, and the delegate hears nothing.
    if (script < 1 || script > std::ssize(kScripts))
        return;
    script_ = script;
    acceptsTaps_ = false;
    // A read timer left from an earlier script would otherwise let taps through while the guide is
    // still sliding in.
    unschedule(kReadTimer);

    const Mood mood = kScripts[script - 1].mood;
    enableWidget(root_, "tutorialPanel");
    // The mood's number picks the picture: Worried is 3 and loads tuto_chr_03.qvp.
    setPicture(root_, "tutoChar", formatText("BaseLayout/texture/tuto_chr_%02d.qvp", static_cast<int>(mood)));
    disableWidget(root_, "tutoBalloon");
    gui::LayoutAnimation::play(kLayout, "tutoIn");
    scheduleOnce(kSlideTimer, kSlideSeconds, [this] { displayMessage(); });
    playSound(VnSeId::Slide);
}

Widget* VnTutorialLayer::openBalloon()
{
    // The page is taken once it has been up long enough to be read; readFor() says how long that is.
    acceptsTaps_ = false;
    // The timer of the page before must not open this one to taps too early.
    unschedule(kReadTimer);
    Widget* balloon = gui::findOptional<Widget>(root_, "tutoBalloon");
    if (!balloon) {
        // Even without a balloon the taps are let through after the shortest wait, so the player
        // is not stuck.
        readFor({});
        return nullptr;
    }
    playSound(VnSeId::Appear);
    enableWidget(balloon, {});
    return balloon;
}

void VnTutorialLayer::readFor(std::string_view text)
{
    scheduleOnce(kReadTimer, readingSeconds(text), [this] { acceptsTaps_ = true; });
}

void VnTutorialLayer::displayMessage()
{
    page_ = 0;
    Widget* balloon = openBalloon();
    if (!balloon)
        return;
    const Script& script = kScripts[script_ - 1];
    const std::string caption = textOf(script.caption);
    const std::string text = textOf(script.message);
    place(balloon, script_ == kUnitStatusScript ? kLowBalloon : kBalloon);
    showText(balloon, "tutoCaption", caption);
    // Without a caption the message takes its room as well.
    place(balloon->find("tutoMessage"), caption.empty() ? kTextAlone : kTextUnderCaption);
    showText(balloon, "tutoMessage", text);
    // The icon may still be showing from an earlier script's second page.
    hideWidget(balloon, "jobIcon");
    keepEdges(balloon);
    // The caption has to be read too, so it counts towards the time.
    readFor(caption + text);
}

void VnTutorialLayer::displayMessage_p2()
{
    displayLaterPage(kScripts[script_ - 1].page2);
}

void VnTutorialLayer::displayMessage_p3()
{
    displayLaterPage(kScripts[script_ - 1].page3);
}

void VnTutorialLayer::displayLaterPage(std::string_view key)
{
    Widget* balloon = openBalloon();
    if (!balloon)
        return;
    // The caption belongs to the first page, so later pages hide it and give its room to the
    // message. A script without one already has this arrangement from displayMessage().
    if (!kScripts[script_ - 1].caption.empty()) {
        hideWidget(balloon, "tutoCaption");
        place(balloon, script_ == kUnitStatusScript ? kLowBalloon : kBalloon);
        place(balloon->find("tutoMessage"), kTextAlone);
    }
    const std::string text = textOf(key);
    showText(balloon, "tutoMessage", text);
    showWidget(balloon, "jobIcon", script_ == kUnitTypeScript);
    keepEdges(balloon);
    readFor(text);
}

float VnTutorialLayer::readingSeconds(std::string_view text)
{
    // Counts code points and not bytes, so a letter that takes several bytes in UTF-8 counts once.
    const auto letters = static_cast<float>(VnStringTool::codePoints(text).size());
    // 90 letters take 3 seconds. Anything up to 45 letters gets 1.5 seconds, and anything from 120
    // gets 4.
    return std::clamp(letters / kReadingSpeed, kShortestRead, kLongestRead);
}

void VnTutorialLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Began || !acceptsTaps_)
        return;
    const Script& script = kScripts[script_ - 1];
    // Script 10 has two pages: the first tap shows the second page and calls stepPage(1), and the
    // next finds page3 empty and falls through to the slide out.
    if (page_ == 0 && !script.page2.empty()) {
        displayMessage_p2();
        // page_ moves on before the delegate is called, so the layer is already in its new state
        // if the delegate acts on it.
        page_ = 1;
        if (delegate_)
            delegate_->stepPage(1);
        return;
    }
    if (page_ == 1 && !script.page3.empty()) {
        displayMessage_p3();
        page_ = 2;
        if (delegate_)
            delegate_->stepPage(2);
        return;
    }
    // Further taps during the slide would otherwise start the ending again.
    acceptsTaps_ = false;
    disableWidget(root_, "tutoBalloon");
    playSound(VnSeId::Slide);
    gui::LayoutAnimation::play(kLayout, "tutoOut");
    scheduleOnce(kSlideTimer, kSlideSeconds, [this] { finishedTutorial(); });
}

void VnTutorialLayer::finishedTutorial()
{
    // The panel is switched off before the delegate is told, so if closeTutorial() starts another
    // script, its panel stays on.
    disableWidget(root_, "tutorialPanel");
    if (delegate_)
        delegate_->closeTutorial();
}

void VnTutorialLayer::markSoloTutorialPending()
{
    auto& tutorials = entity<VnTutorialEntity>();
    // If no tutorial is found for the script, the id in the entity stays as it was.
    if (const auto* tutorial = tutorials.tutorial(VnTutorialEntity::getTutorialIndex(script_)))
        tutorials.tutorialMasterId = tutorial->id;
}

void VnTutorialLayer::completeSoloTutorial()
{
    // The id is written to the entity before the request is made.
    markSoloTutorialPending();
    model()->requestTutorialComplete();
}

} // namespace velorn
