/*
 * Drives a running game with weighted random moves and fails the test once they stop leading
 * anywhere new. Each round of the main loop counts the current screen, makes one move, steps the
 * game by a random number of frames and takes a fingerprint of what is shown. A small set of
 * recent fingerprints decides whether the moves still get somewhere. One server fault spans
 * several rounds: it holds an answer back and lets time run until a countdown, or the end of the
 * run, releases it.
 */
#include "soak/monkey.h"

#include "engine/gui/widget.h"
#include "engine/scene/director.h"
#include "engine/scene/menu_item.h"
#include "game/framework/vn_scene_layer.h"
#include "game/ui/overlay/vn_overlay_layer.h"
#include "server/game_server.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace test {
namespace {

using engine::Point;
using engine::gui::Widget;

constexpr engine::Rect kScreen{0, 0, 720, 1280};
/// Moves without reaching a screen that the ones before had not shown.
constexpr int kMovesUntilStuck = 1200;
// Going round among up to this many fingerprints still counts as stuck; one more proves progress.
constexpr std::size_t kFewScreens = 3;
constexpr std::string_view kEverPresent[] = {"VnStatusSceneLayer", "VnBaseTransitionLayer", "VnTapEffectSceneLayer"};
constexpr std::size_t kRememberedMoves = 40;
/// A slow answer is held until that many moves have been made meanwhile, and at most this long in real time.
constexpr int kMostMovesWhileSlow = 40;
// Also the mark by which troubleTheServer tells the held answer from the short delays, so no other
// delay in its table may share this value.
constexpr int kSlowAnswerMilliseconds = 20'000;

std::string classNameOf(const engine::Node& node)
{
    // The demangler allocates with malloc, so the buffer has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    // "velorn::VnMapLayer" becomes "VnMapLayer"; a name without a colon stays whole, since npos +
    // 1 wraps to 0.
    const std::string_view qualified = name.get();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

Point middleOf(const engine::Node& node)
{
    return node.toWorld(node.localBounds().centre());
}

/// What a player sees as something to press: a widget that takes touches, or a choice of a menu.
bool isControl(const engine::Node& node)
{
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        return widget->isTouchEnabled();
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    return item && item->isEnabled();
}

// The key of the tap counts, so controls of the same name share one count, even across screens.
std::string nameOf(const engine::Node& node)
{
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->name() : "menu item " + std::to_string(node.tag());
}

} // namespace

void Monkey::play(long frames)
{
    const engine::Director& director = engine::Director::instance();
    const std::uint64_t end = director.frameCount() + frames;
    std::set<std::string> recent;
    int movesAmongFew = 0;

    while (director.frameCount() < end && !testing::Test::HasFailure()) {
        // Counted before the move, which is thus credited to the screen it was made on, not the
        // one it leads to.
        ++movesByScreen_[screenName()];
        move();
        game_.step(below(4) == 0 ? below(60) : below(8));
        // The move that started the hold counts too: with a countdown of 1, the answer is released
        // right after that move's own frames.
        if (movesWhileSlow_ > 0 && --movesWhileSlow_ == 0)
            answerSlowRequest();

        // Screens A, B, C, A, B keep the set at three and the count rising. A fourth, D, empties
        // the set and restarts the count, after which A counts as new again.
        recent.insert(fingerprint());
        if (recent.size() > kFewScreens) {
            recent.clear();
            movesAmongFew = 0;
        }
        EXPECT_LT(++movesAmongFew, kMovesUntilStuck) << "There seems to be no way out of " << screenName();
    }
    // The run can end in the middle of a hold; the caller gets the game back with its time held
    // and no answer pending.
    if (movesWhileSlow_ > 0)
        answerSlowRequest();
    if (testing::Test::HasFailure()) {
        game_.screenshot(std::string("soak/") + std::to_string(director.frameCount()));
        for (const std::string& move : lastMoves_)
            std::puts(move.c_str());
    }
}

void Monkey::move()
{
    if (answerHostView())
        return;
    // Out of 200: 60% taps on a control, 25% taps anywhere, 7% drags, 2% holds, 3% back presses,
    // 1% trips to the background and 2% server trouble.
    const int roll = below(200);
    if (roll < 120) {
        tapSomeControl();
    } else if (roll < 170) {
        note("tap anywhere");
        game_.tap(somePoint());
    } else if (roll < 184) {
        note("drag");
        // Drawn in a statement of its own: two draws in one argument list could happen in either
        // order, and a seed would not play the same way with every compiler.
        const Point from = somePoint();
        game_.drag(from, somePoint(), 0.15f);
    } else if (roll < 188) {
        note("hold");
        game_.hold(somePoint(), 1.1f);
    } else if (roll < 194) {
        note("back");
        game_.pressBack();
    } else if (roll < 196) {
        note("background");
        game_.enterBackground();
        game_.advanceWallClock(below(600));
        game_.enterForeground();
    } else {
        troubleTheServer();
    }
}

bool Monkey::answerHostView()
{
    // Includes empty text, characters special to JSON and printf, and text beyond ASCII.
    const char* const texts[] = {"", "Quill", "104729001", "LAMPLIGHT", "\"}\\ %s%n", "😀", "199001", "ほりすすめ"};
    if (game_.isEditing()) {
        note("type");
        game_.enterText(texts[below(std::size(texts))]);
    } else if (game_.showsStore()) {
        note("store");
        below(2) ? game_.confirmPurchase() : game_.cancelPurchase();
    } else {
        return false;
    }
    return true;
}

void Monkey::tapSomeControl()
{
    std::vector<engine::Node*> candidates;
    for (engine::Node* node : game_.shownNodes()) {
        // The tap goes to the middle, so a control whose middle is off the screen is no candidate.
        if (isControl(*node) && kScreen.contains(middleOf(*node)))
            candidates.push_back(node);
    }
    if (candidates.empty())
        return;

    // Of a few, the one tapped least so far: otherwise the ever-present bars would lead away from every screen at once.
    const auto taps = [&](const engine::Node* node) -> int& { return tapsByControl_[nameOf(*node)]; };
    engine::Node* chosen = candidates[below(candidates.size())];
    // Up to three rivals, possibly the same control again. On a tie the earlier pick stays: with
    // counts 9, 4 and 4, the first 4 is tapped.
    for (int others = below(4); others > 0; --others) {
        engine::Node* other = candidates[below(candidates.size())];
        chosen = taps(other) < taps(chosen) ? other : chosen;
    }
    ++taps(chosen);
    note("tap " + nameOf(*chosen));
    game_.tap(middleOf(*chosen));
}

void Monkey::troubleTheServer()
{
    using enum server::Fault::Kind;
    // An entry listed twice is twice as likely; the long delay is one in thirteen.
    const server::Fault faults[] = {{DropBefore},
                                    {DropBefore},
                                    {DropAfter},
                                    {DropAfter},
                                    {Delay, 20},
                                    {Delay, 20},
                                    {ErrorCode, 1},
                                    {ErrorCode, 9004},
                                    {DayChange},
                                    {Maintenance},
                                    {WrongKey},
                                    {PlainText, 0, "<html>"},
                                    {Delay, kSlowAnswerMilliseconds}};
    // Two calls in three do nothing, which leaves about one fault in 150 rolls. None is added
    // while an answer is held.
    if (below(3) != 0 || movesWhileSlow_ > 0)
        return;
    const server::Fault& fault = faults[below(std::size(faults))];
    note("fault " + std::to_string(static_cast<int>(fault.kind)) + ' ' + std::to_string(fault.value));
    game_.server().inject(fault);
    // Time goes on while the next answer is held, so that the player can tap at whatever waits for it.
    if (fault.kind == Delay && fault.value == kSlowAnswerMilliseconds) {
        game_.setHoldsTime(false);
        // From 1 to 40, never 0, which would mean that nothing is held and leave the answer
        // unreleased by the countdown.
        movesWhileSlow_ = 1 + below(kMostMovesWhileSlow);
    }
}

void Monkey::answerSlowRequest()
{
    note("slow answer given");
    movesWhileSlow_ = 0;
    game_.server().releaseDelayed();
    game_.setHoldsTime(true);
}

Point Monkey::somePoint()
{
    const auto x = static_cast<float>(below(kScreen.width));
    return {x, static_cast<float>(below(kScreen.height))};
}

void Monkey::note(std::string move)
{
    lastMoves_.push_back(std::to_string(engine::Director::instance().frameCount()) + ' ' + screenName() + ": " + move);
    if (lastMoves_.size() > kRememberedMoves)
        lastMoves_.pop_front();
}

// The last matching layer among the shown nodes gives the name; it is empty when there is none.
std::string Monkey::screenName() const
{
    std::string name;
    for (const engine::Node* node : game_.shownNodes()) {
        if (!dynamic_cast<const velorn::VnSceneLayer*>(node) || dynamic_cast<const velorn::VnOverlayLayer*>(node))
            continue;
        if (std::string layer = classNameOf(*node); std::ranges::find(kEverPresent, layer) == std::end(kEverPresent))
            name = std::move(layer);
    }
    return name;
}

std::string Monkey::fingerprint() const
{
    // Without digits, since a countdown runs on a screen that is stuck too.
    std::string texts = screenName();
    for (const std::string& text : game_.shownTexts())
        texts += text;
    // A change in numbers alone is therefore no progress. The unsigned parameter matters, since
    // isdigit is undefined for the negative chars that UTF-8 bytes can be.
    std::erase_if(texts, [](unsigned char c) { return std::isdigit(c); });
    return texts;
}

} // namespace test
