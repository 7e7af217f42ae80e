#pragma once

#include "game/scene/demo/text_loader.h"

#include <array>

namespace velorn {

/// Runs the control words of a story script (labels, jumps, waits, conditions and flags) and hands every other word to
/// the story player. The end of the file counts as "#END", and a flag that does not exist reads 0 and keeps nothing.
class Script {
public:
    enum class Step { Ended = -1, Word = 0, Waited = 1 };

    /// Starts "demo/script/NAME.qvc". The flags are kept.
    bool load(const std::string& name);
    /// Runs until a step of 1/60 s has been spent, the script has ended, or `word` holds a word for the player.
    Step Decode(std::string& word);
    /// Goes on at a label further down; false when there is none.
    bool SearchLabel(const std::string& label) { return text_.Search(label + ':'); }

    /// 0 ends any wait.
    void waitSteps(int steps) { wait_ = steps < 0 ? kForTouch : steps; }
    void waitForTouch() { wait_ = kForTouch; }
    bool isWaitingForTouch() const { return wait_ == kForTouch; }
    /// A touch, which ends a wait for one.
    void setTouchInfo();

    std::string loadString() { return text_.LoadString(); }
    /// A number, "STOP" (0), a flag ("F03"), or a random number below n ("R6").
    int loadInt();
    /// A number, or "R" and two more operands for a random one between them.
    float loadFloat(int nesting = 0);

private:
    static constexpr int kForTouch = -1;
    static constexpr int kFlagCount = 33;

    /// False for a word that is not the interpreter's.
    bool runControlWord(const std::string& word);
    void runCondition();
    int& loadParamFlag();
    int& flag(int index);

    textLoader text_;
    int wait_ = 0;
    int wordsWithoutWait_ = 0;
    std::array<int, kFlagCount> flags_{};
    int noSuchFlag_ = 0;
};

} // namespace velorn
