/*
 * Interprets a script between the text loader and the story player. Decode first spends any
 * pending wait, one step a call, and otherwise reads words, running the control words itself until
 * one is left for the player. The player fetches that word's operands through the load methods,
 * which read on from the same position, so operands must be read in script order.
 */
#include "game/scene/demo/script.h"

#include "game/tools/text_format.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace velorn {
namespace {

/// A script that reads this many words without ever waiting is going round in circles.
constexpr int kMostWordsWithoutWait = 10000;
constexpr int kDeepestRandom = 16;
constexpr int kRandomSteps = 10000;

int toInt(std::string_view text)
{
    return static_cast<int>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

/// Whether the word is the letter followed by digits alone.
bool isNumbered(std::string_view word, char letter)
{
    return word.size() > 1 && word.front() == letter &&
           std::ranges::all_of(word.substr(1), [](unsigned char c) { return std::isdigit(c); });
}

// The sum is made in long long, so neither it nor the negated amount of a #SUB can overflow on the
// way.
void add(int& flag, long long amount)
{
    flag = static_cast<int>(flag + amount);
}

} // namespace

bool Script::load(const std::string& name)
{
    wait_ = 0;
    return text_.Open(formatText("demo/script/%s.qvc", name));
}

Script::Step Script::Decode(std::string& word)
{
    // A positive wait counts down; the negative wait for a touch stays until setTouchInfo or
    // waitSteps changes it.
    if (wait_ != 0) {
        wait_ -= wait_ > 0 ? 1 : 0;
        wordsWithoutWait_ = 0;
        return Step::Waited;
    }
    while (text_.EndCheck() && ++wordsWithoutWait_ <= kMostWordsWithoutWait) {
        word = text_.LoadString();
        // The word is put back, so each later call meets it again and answers Ended too.
        if (word == "#END") {
            text_.unread();
            break;
        }
        // This call already spends a step before the count starts, so "#WAIT 3" takes four steps
        // and "#WAIT 0" takes one.
        if (word == "#WAIT") {
            waitSteps(loadInt());
            wordsWithoutWait_ = 0;
            return Step::Waited;
        }
        if (!runControlWord(word))
            return Step::Word;
    }
    return Step::Ended;
}

bool Script::runControlWord(const std::string& word)
{
    if (word == "#GOTO") {
        SearchLabel(loadString());
    } else if (word == "#if") {
        runCondition();
    } else if (word == "#CHANGE") {
        load(loadString());
    } else if (word == "#MOV") {
        int& target = loadParamFlag();
        target = loadInt();
    } else if (word == "#ADD" || word == "#SUB") {
        int& target = loadParamFlag();
        const long long amount = loadInt();
        add(target, word == "#ADD" ? amount : -amount);
    } else if (word == "#INC" || word == "#DEC") {
        add(loadParamFlag(), word == "#INC" ? 1 : -1);
    } else {
        // An empty word, a label or a brace met in passing does nothing. A quoted message that
        // ends in a colon is not taken for a label, as its last character is the quote.
        return word.empty() || word.ends_with(':') || word == "{" || word == "}";
    }
    return true;
}

void Script::runCondition()
{
    const int a = loadInt();
    const char comparison = loadString()[0];
    const int b = loadInt();
    // Each part names the case in which the condition fails: "#if F03 < 5" skips its block when
    // flag 3 is 5 or more. With an unknown comparison the block runs.
    if ((comparison == '!' && a == b) || (comparison == '<' && a >= b) || (comparison == '=' && a != b) ||
        (comparison == '>' && a <= b))
        text_.Skip();
}

void Script::setTouchInfo()
{
    if (isWaitingForTouch())
        wait_ = 0;
}

int Script::loadInt()
{
    const std::string word = loadString();
    if (word == "STOP")
        return 0;
    if (isNumbered(word, 'F'))
        return flag(toInt(word.substr(1)));
    if (isNumbered(word, 'R'))
        return VnRandTool::randFromRange(0, toInt(word.substr(1)));
    return toInt(word);
}

float Script::loadFloat(int nesting)
{
    const std::string word = loadString();
    // Each end of a random range may be random itself; past the nesting limit the word is read as
    // a plain number, which bounds the recursion.
    if (!word.starts_with('R') || nesting > kDeepestRandom)
        return std::strtof(word.c_str(), nullptr);
    const float from = loadFloat(nesting + 1);
    const float to = loadFloat(nesting + 1);
    return from + (to - from) * static_cast<float>(VnRandTool::randFromRange(0, kRandomSteps)) / kRandomSteps;
}

int& Script::loadParamFlag()
{
    const std::string word = loadString();
    return flag(toInt(word.starts_with('F') ? word.substr(1) : word));
}

int& Script::flag(int index)
{
    // Cleared on each access, so what was written to a flag out of range is never read back.
    noSuchFlag_ = 0;
    return index >= 0 && index < kFlagCount ? flags_[index] : noSuchFlag_;
}

} // namespace velorn
