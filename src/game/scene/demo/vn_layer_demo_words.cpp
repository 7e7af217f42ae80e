/*
 * Carries out the words that the interpreter leaves to the player. decode turns the frame's time
 * into script steps and passes each word to runWord, which looks it up in a table, takes it as a
 * change of speaker, or else shows it as a message. The handlers fetch their operands from the
 * script and mostly only set state, such as a fade or a wait, that update and later steps then
 * work off.
 */
#include "engine/base/value.h"
#include "engine/scene/scheduler.h"
#include "game/scene/demo/demo_message_area.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/tools/text_format.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace velorn {
namespace {

using POSITION = DemoChara::POSITION;

constexpr float kStepsPerSecond = 60;
constexpr int kMoveSteps = 40;
constexpr int kEveryone = -1;
constexpr std::string_view kNarrator = "info";

constexpr float kScreenHeight = 1280;
constexpr float kBackdropX = -140;
constexpr float kBackdropHeight = 600;
constexpr engine::Point kBackgroundCentre{500, 300};
constexpr int kBackgroundZ = 1;

int numberIn(const std::string& word)
{
    return static_cast<int>(std::strtol(word.c_str(), nullptr, 10));
}

/// A place is written as its name or its number.
POSITION placeNamed(const std::string& word)
{
    // The index becomes the POSITION value, so the names must stay in the order of that enum's
    // numbers.
    constexpr std::string_view kNames[] = {"NONE", "CENTER", "LEFT", "RIGHT"};
    for (int place = 0; place < std::ssize(kNames); ++place) {
        if (word == kNames[place] || word == std::to_string(place))
            return static_cast<POSITION>(place);
    }
    return POSITION::NONE;
}

} // namespace

void VnLayerDemo::decode()
{
    if (!budget_)
        return;
    std::string word;
    // Only a waited step costs time; words run for free until the script waits or ends. A frame of
    // 1/20 s pays for three steps, and the allowance keeps a sum that rounding left just short of
    // 1/60 from losing its step.
    while (!finished_ && *budget_ + engine::Scheduler::kRoundingAllowance >= 1 / kStepsPerSecond) {
        switch (script_.Decode(word)) {
        case Script::Step::Ended: finish(); break;
        case Script::Step::Waited: *budget_ -= 1 / kStepsPerSecond; break;
        case Script::Step::Word: runWord(word); break;
        }
    }
    // A fade that has just begun must cover this frame already.
    updateFade(0);
}

void VnLayerDemo::runWord(const std::string& word)
{
    using Self = VnLayerDemo;
    // A handler must read all of its operands, even those it cannot use, or the next one would be
    // run as a word. "WAIT 0.5" becomes 30 steps, and a negative time waits for a touch.
    static const std::map<std::string_view, void (*)(Self&)> kWords{
        {"WAIT",
         [](Self& p) { p.script_.waitSteps(engine::Value(p.script_.loadFloat() * kStepsPerSecond).integer()); }},
        {"LINE", [](Self& p) { p.setLine(p.script_.loadInt()); }},
        {"CLEAR", [](Self& p) { p.messages_->clear(); }},
        {"CHR",
         [](Self& p) {
             // The picture is read whether or not the slot exists, which keeps the script in step.
             DemoChara* chara = p.chara(p.loadSlot());
             if (const std::string picture = p.script_.loadString(); chara)
                 chara->addChara(*p.backdrop_, picture);
         }},
        {"NAME",
         [](Self& p) {
             DemoChara* chara = p.chara(p.script_.loadInt());
             if (std::string name = p.script_.loadString(); chara)
                 chara->name = std::move(name);
         }},
        {"ICON",
         [](Self& p) {
             DemoChara* chara = p.chara(p.loadSlot());
             if (const int cell = p.script_.loadInt(); chara)
                 chara->openEmotion(cell);
         }},
        {"POS_", [](Self& p) { p.moveChara(Move::Alongside); }},
        {"POS", [](Self& p) { p.moveChara(Move::Awaited); }},
        {"POS_F", [](Self& p) { p.moveChara(Move::AtOnce); }},
        {"Z_FRONT", [](Self& p) { p.setDepth(DemoChara::Depth::Front); }},
        {"Z_CENTER", [](Self& p) { p.setDepth(DemoChara::Depth::Center); }},
        {"Z_BACK", [](Self& p) { p.setDepth(DemoChara::Depth::Back); }},
        {"BG", [](Self& p) { p.setBackground(p.script_.loadString()); }},
        {"MES_BG", [](Self& p) { p.messages_->setBackground(p.script_.loadString()); }},
        {"BACKLOG_ON", [](Self& p) { p.messages_->setBacklog(true); }},
        {"BACKLOG_OFF", [](Self& p) { p.messages_->setBacklog(false); }},
        {"FADE_IN", [](Self& p) { p.startFade(Fade::In, 0, 1); }},
        {"FADE_OUT", [](Self& p) { p.startFade(Fade::Out, 0, 1); }},
        {"FLASH", [](Self& p) { p.startFade(Fade::Flash, -1, 1); }},
        {"FLASH_OUT", [](Self& p) { p.startFade(Fade::FlashOut, -1, 2); }},
        {"MES_WAIT", [](Self& p) { p.script_.waitForTouch(); }},
        {"MES_CLEAR", [](Self& p) { p.messages_->turnPage(); }},
        {"SKIP_ON", [](Self& p) { p.setCanSkip(true); }},
        {"SKIP_OFF", [](Self& p) { p.setCanSkip(false); }},
        {"BGM", [](Self& p) { p.playMusic(p.script_.loadInt(), true); }},
        {"BGM_ONCE", [](Self& p) { p.playMusic(p.script_.loadInt(), false); }},
        {"SE", [](Self& p) { playSound(static_cast<VnSeId>(p.script_.loadInt())); }},
        {"BGM_OUT", [](Self& p) { p.fadeMusic(-p.musicLevel_); }},
        {"BGM_IN",
         [](Self& p) {
             // The rise starts from silence, whatever level an earlier fade left.
             p.musicLevel_ = 0;
             p.fadeMusic(1);
         }},
        {">", [](Self& p) { p.speaker_ = p.script_.loadString(); }},
    };

    // The speaker may be written apart, as "> info", or joined, as ">info"; it holds for the
    // messages that follow until it is changed. A word that is not in the table is shown as text,
    // a misspelt command included.
    if (const auto known = kWords.find(word); known != kWords.end())
        known->second(*this);
    else if (word.starts_with('>'))
        speaker_ = word.substr(1);
    else
        say(word);
}

void VnLayerDemo::say(const std::string& text)
{
    const bool narrated = speaker_ == kNarrator;
    // Returns before the wait for a touch is set, so a line passed over does not hold up the
    // script.
    if (narrated && !showNarrator_)
        return;
    auto* window = engine::make<DemoMessage>(narrated ? DemoMessage::Kind::Narrator : DemoMessage::Kind::Speech);
    window->setMessage(text);

    // A speaker that starts with a digit means a slot: ">3" shows the name and place of character
    // 3, and a number beyond the slots gives an empty name and no place. The cast is needed
    // because the bytes of a UTF-8 name can be negative as char, which isdigit does not accept.
    if (std::isdigit(static_cast<unsigned char>(speaker_[0]))) {
        const DemoChara* speaking = chara(numberIn(speaker_));
        window->setSpeaker(speaking ? speaking->name : "", speaking ? speaking->place() : POSITION::NONE);
    } else if (!narrated) {
        // Only active characters are matched by name; if several share it, the last slot decides.
        // A speaker who is not on screen keeps the name but gets no place.
        POSITION place = POSITION::NONE;
        for (const DemoChara& chara : charas_)
            place = chara.isActive() && chara.name == speaker_ ? chara.place() : place;
        window->setSpeaker(speaker_, place);
    }
    messages_->setMessage(*window);
    // Each message waits for a touch by itself, without a MES_WAIT in the script.
    script_.waitForTouch();
}

int VnLayerDemo::loadSlot()
{
    const std::string word = script_.loadString();
    // Names come before numbers, so a character named "2" is found under that name whatever its
    // slot. A word that is neither a name nor a number gives 0, and -1 passes through for the
    // callers that know it.
    for (int slot = 0; slot < kCharaCount; ++slot) {
        if (charas_[slot].name == word)
            return slot;
    }
    return numberIn(word);
}

DemoChara* VnLayerDemo::chara(int slot)
{
    return slot >= 0 && slot < kCharaCount ? &charas_[slot] : nullptr;
}

void VnLayerDemo::moveChara(Move move)
{
    const int slot = loadSlot();
    const POSITION place = placeNamed(script_.loadString());
    const DemoChara* moved = chara(slot);
    // A place holds one character: "POS 2 LEFT" moves character 2 there and sends away whoever
    // stood on the left. Slot -1 sends everyone away, whatever place is given, and any other slot
    // out of range moves nobody.
    for (DemoChara& chara : charas_) {
        if (&chara == moved)
            chara.setPos(place);
        else if (slot == kEveryone || (moved && chara.place() == place))
            chara.setPos(POSITION::NONE);
        else
            continue;
        if (move == Move::AtOnce)
            chara.endTransition();
    }
    // The script rests for 40 steps, two thirds of a second, even if nobody had to move.
    if (move == Move::Awaited)
        script_.waitSteps(kMoveSteps);
}

void VnLayerDemo::setDepth(DemoChara::Depth depth)
{
    if (DemoChara* named = chara(loadSlot()))
        named->setDepth(depth);
}

void VnLayerDemo::setLine(int height)
{
    // The backdrop and the message area shift together: height 600 puts them at 680 and 0, height
    // 500 at 780 and 100.
    backdrop_->setPosition({kBackdropX, kScreenHeight - static_cast<float>(height)});
    messages_->setLevel(kBackdropHeight - static_cast<float>(height));
}

void VnLayerDemo::setBackground(const std::string& name)
{
    // A background still fading out when the next one comes would otherwise stay in the backdrop for good.
    backdrop_->removeChild(previousBackground_);
    previousBackground_ = background_;
    // With nothing to fade from, the fade counts as done, and the next update shows the new
    // background at full opacity.
    crossFade_ = previousBackground_ ? 0 : 1;
    background_ = name == "close" ? nullptr : engine::Sprite::create(formatText("demo/bg/%s.qvp", name));
    if (!background_)
        return;
    background_->setPosition(kBackgroundCentre);
    background_->setScale(2);
    // Invisible until updateBackground sets the opacity, so it cannot appear in full for a frame
    // before its fade.
    background_->setOpacity(0);
    backdrop_->addChild(background_, kBackgroundZ);
}

void VnLayerDemo::startFade(Fade fade, float value, float seconds)
{
    fade_ = fade;
    // A value below 0 holds the first colour for a while: FLASH, from -1 at one second a unit,
    // stays white for a second and clears in the next. FLASH_OUT, at two seconds a unit, holds for
    // two and changes over two more.
    fadeValue_ = value;
    fadeSeconds_ = seconds;
}

void VnLayerDemo::playMusic(int id, bool loops)
{
    // Number 0 also forgets the piece, so that toForeGround does not start it again. The level is
    // left alone: after a finished BGM_OUT a new piece stays silent until BGM_IN raises it.
    if (id == 0) {
        music_.reset();
        VnAudioController::getInstance().stopBackgroundMusic();
    } else {
        music_ = {static_cast<VnBgmId>(id), loops};
        VnAudioController::getInstance().playBackgroundMusic(music_->id, loops);
    }
}

void VnLayerDemo::fadeMusic(float change)
{
    const float seconds = script_.loadFloat();
    // The change is spread over the time: "BGM_OUT 2" at full level gives -0.5 a second. A time of
    // 0 or less becomes one step, which avoids dividing by zero.
    musicFadeRate_ = change / (seconds > 0 ? seconds : 1 / kStepsPerSecond);
}

} // namespace velorn
