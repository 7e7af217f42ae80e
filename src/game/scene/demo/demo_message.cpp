/*
 * Draws a story window that grows while its text is being written. The frame consists of three
 * slices of one picture, of which the middle one is stretched, and the letters are labels in a
 * block of their own. setMessage lays out the text and works out the final height, advance moves
 * height and letter count towards their ends, and skip jumps there. The labels can be dropped and
 * rebuilt at any time, because renderWord derives them from text_ and shownLetters_ alone.
 */
#include "game/scene/demo/demo_message.h"

#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Color;
using engine::Point;
using engine::Rect;

constexpr float kWidth = 720;
constexpr float kSliceHeight = 64;
constexpr float kNarratorSlicesY = 262;
// Anchors the top left corner, so everything in the window lies at y of 0 or below.
constexpr Point kHangsFromCorner{0, 1};

constexpr Point kTextCorner{24, -74};
constexpr float kSpeechMargin = 36;
constexpr float kNarratorMargin = 64;
constexpr float kLettersPerSecond = 20;
constexpr float kGrowthPerSecond = 1000;

constexpr Color kSpeechInk{80, 40, 8};
constexpr Color kNarratorInk{224, 224, 224};
constexpr Color kRedInk{255, 0, 0};
constexpr Color kDimmed = Color::hex(0x505050);

constexpr Rect kPlateCut{0, 192, 358, 64};
constexpr Point kPlatePlace{6, -40};
constexpr Point kNamePlace{30, 32};
constexpr int kNameSize = 32;
constexpr int kPlateZ = 10;
constexpr int kPointerZ = 5;

struct Pointer {
    DemoChara::POSITION place;
    Rect cut;
    Point position;
};

// Searched by place and not indexed, so the order is free and NONE has no pointer.
constexpr Pointer kPointers[] = {{DemoChara::POSITION::CENTER, {458, 190, 64, 64}, {328, -38}},
                                 {DemoChara::POSITION::LEFT, {378, 190, 64, 64}, {192, -38}},
                                 {DemoChara::POSITION::RIGHT, {538, 190, 64, 64}, {464, -38}}};

engine::Sprite* addPiece(engine::Node& window, Rect cut, Point anchor, Point position = {}, int z = 0)
{
    auto* piece = engine::make<engine::Sprite>();
    piece->load(DemoMessage::kPicture);
    piece->setTextureRect(cut);
    piece->setAnchor(anchor);
    piece->setPosition(position);
    window.addChild(piece, z);
    return piece;
}

} // namespace

DemoMessage::DemoMessage(Kind kind) : kind_(kind), lettersBlock_(engine::make<Node>())
{
    const auto addSlice = [&](float index) {
        const float y = (kind == Kind::Narrator ? kNarratorSlicesY : 0) + index * kSliceHeight;
        return addPiece(*this, {0, y, kWidth, kSliceHeight}, kHangsFromCorner);
    };
    addSlice(0);
    middle_ = addSlice(1);
    middle_->setY(-kSliceHeight);
    bottom_ = addSlice(2);
    // The smallest height the frame allows: top and bottom slice meet, and the middle one has
    // scale 0.
    setHeight(2 * kSliceHeight);

    // The narrator's text begins one line lower than speech.
    lettersBlock_->setPosition(kTextCorner - Point{0, kind == Kind::Narrator ? DemoText::kLinePitch : 0});
    // Lets setDimmed darken the letters through their block, while each label keeps its own ink.
    lettersBlock_->setSharesColor(true);
    addChild(lettersBlock_);
}

void DemoMessage::setMessage(std::string_view text)
{
    text_ = DemoText(text);
    shownLetters_ = 0;
    // Space above the text, the lines, and the margin below. Speech of three lines needs 74 + 3 *
    // kLinePitch + 36. Until this is set fullHeight_ is 0, so setMessage has to come before
    // advance or skip.
    fullHeight_ = -lettersBlock_->position().y + static_cast<float>(text_.lineCount) * DemoText::kLinePitch +
                  (kind_ == Kind::Narrator ? kNarratorMargin : kSpeechMargin);
    lettersBlock_->removeAllChildren();
}

void DemoMessage::setSpeaker(const std::string& name, DemoChara::POSITION place)
{
    constexpr Point kLeftMiddle{0, 0.5f};
    // Adds pieces without removing earlier ones, so a window gets its speaker once. setMessage
    // clears only the letters and leaves the plate alone.
    engine::Sprite* plate = addPiece(*this, kPlateCut, kLeftMiddle, kPlatePlace, kPlateZ);
    if (!name.starts_with('!')) {
        auto* label = engine::make<engine::Label>(name, DemoText::kFont, kNameSize);
        label->setAnchor(kLeftMiddle);
        label->setPosition(kNamePlace);
        plate->addChild(label);
    }
    for (const Pointer& pointer : kPointers) {
        if (pointer.place == place)
            addPiece(*this, pointer.cut, {}, pointer.position, kPointerZ);
    }
}

void DemoMessage::advance(float seconds)
{
    // Height and letters run independently: the window may still be growing when the last letter
    // is out, so this stands outside the test.
    setHeight(std::min(fullHeight_, height_ + seconds * kGrowthPerSecond));
    if (!isComplete()) {
        // The count is fractional. At 20 letters per second a frame of 1/60 s adds a third of a
        // letter, which shows as fading in.
        shownLetters_ = std::min(static_cast<float>(text_.letters.size()), shownLetters_ + seconds * kLettersPerSecond);
        renderWord();
    }
}

void DemoMessage::skip()
{
    setHeight(fullHeight_);
    shownLetters_ = static_cast<float>(text_.letters.size());
    renderWord();
}

void DemoMessage::setDimmed(bool dimmed)
{
    lettersBlock_->setColor(dimmed ? kDimmed : engine::kWhite);
}

void DemoMessage::setKeepsLetters(bool keeps)
{
    // Rebuilds only on a change, as the message area calls this for its earlier windows with every
    // scroll.
    if (std::exchange(keepsLetters_, keeps) != keeps)
        renderWord();
}

void DemoMessage::setHeight(float height)
{
    height_ = std::round(height);
    // For a height of 256 the middle gets scale 256 / 64 - 2 = 2 and covers -64 to -192, and the
    // bottom slice starts at 64 - 256 = -192. Rounding the height keeps the seam on whole units.
    middle_->setScaleY(height_ / kSliceHeight - 2);
    bottom_->setY(kSliceHeight - height_);
}

void DemoMessage::renderWord()
{
    if (!keepsLetters_) {
        lettersBlock_->removeAllChildren();
        return;
    }
    // A label holds a run of letters of one line and colour; the letter being written fades in as a run of its own.
    const auto whole = static_cast<std::size_t>(shownLetters_);
    // With shownLetters_ at 5.25, whole is 5 and shown is 6: letters 0 to 4 are opaque and letter
    // 5 is at a quarter. At exactly 5 both are 5, and no letter is fading.
    const auto shown = static_cast<std::size_t>(std::ceil(shownLetters_));
    std::size_t labelCount = 0;
    for (std::size_t next = 0; next < shown; ++labelCount) {
        const DemoText::Letter& first = text_.letters[next];
        const bool beingWritten = next == whole;
        std::string run = text_.letters[next++].character;
        // For the letter being written next is already past whole, so its run stays a single
        // letter.
        for (; next < whole && text_.letters[next].line == first.line && text_.letters[next].red == first.red; ++next)
            run += text_.letters[next].character;

        // Labels are reused by their index, so a frame creates one only when there are more runs
        // than before. The cast below relies on the block holding nothing but labels.
        if (labelCount == lettersBlock_->children().size())
            lettersBlock_->addChild(engine::make<engine::Label>("", DemoText::kFont, DemoText::kLetterSize));
        auto& label = static_cast<engine::Label&>(*lettersBlock_->children()[labelCount]);
        label.setText(run);
        label.setAnchor(kHangsFromCorner);
        label.setPosition({first.x, -static_cast<float>(first.line) * DemoText::kLinePitch});
        label.setColor(first.red ? kRedInk : kind_ == Kind::Narrator ? kNarratorInk : kSpeechInk);
        label.setOpacity(beingWritten ? static_cast<int>(std::fmod(shownLetters_, 1.0f) * engine::kOpaque)
                                      : engine::kOpaque);
    }
    // A fading letter joins the run before it once it is whole, which can leave labels over at the
    // end.
    while (lettersBlock_->children().size() > labelCount)
        lettersBlock_->removeChild(lettersBlock_->children().back());
}

} // namespace velorn
