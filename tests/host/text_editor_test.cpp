/*
 * Opens the host's text editor the way the game does, types into it through application events,
 * and records what the observer is told. The editor counts as a system layer while it is open, so
 * its visibility shows whether it opened or closed. Delivery can come after closing, which is why
 * cases wait or step before they look at the recorded texts.
 */
#include "driver/bare_game.h"
#include "engine/java/java.h"
#include "game/platform/text_editor.h"
#include "game/tools/messages.h"
#include "host/application.h"
#include "host/java_side.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::ElementsAre;
using velorn::ted::openTextEditController;
using Key = InputEvent::Key;
using Kind = InputEvent::Kind;

// Keeps every delivered text in order, so that a missing or repeated delivery changes the list.
struct Screen final : velorn::VnObserver {
    std::vector<std::string> heard;

    void updateObserver(engine::Object* subject) override { heard.push_back(*velorn::ted::textOf(subject)); }
};

struct TextEditor : testing::Test {
    test::BareGame game;
    Screen screen;

    const TextEditView& editor() const { return game.application().javaSide().editor(); }
    void press(Key key) const { game.application().handle({.kind = Kind::EditKey, .key = key}); }
    void compose(std::string text) const
    {
        game.application().handle({.kind = Kind::Composition, .text = std::move(text)});
    }
};

// The limit of 6 counts characters, not bytes, and text beyond it is cut off.
TEST_F(TextEditor, EditsByCharacterWithinItsLimitAndDeliversOnce)
{
    openTextEditController("Enter your name", &screen, 6, true, false);
    EXPECT_TRUE(game.controller().isVisibleSystemLayer());
    game.wait(0.2f);
    game.screenshot("host/editor_empty");
    // The line break becomes one space, giving "ab掘 c". Two steps left put the caret before that
    // space, Backspace removes the whole 掘, and Delete at the start removes the a, leaving "b c".
    game.type("ab掘\r\nc");
    press(Key::Left);
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Home);
    press(Key::Delete);
    EXPECT_EQ(editor().text(), "b c");

    // Enter belongs to the input method while that composes.
    press(Key::End);
    compose("ほる");
    game.pressEnter();
    ASSERT_TRUE(game.isEditing());
    game.screenshot("host/editor_composing");
    // Replaces the composition. Three characters are already there, so only 掘る人 of the five typed
    // still fit.
    game.type("掘る人たち");
    game.pressEnter();

    EXPECT_FALSE(game.controller().isVisibleSystemLayer());
    game.wait(1);
    EXPECT_THAT(screen.heard, ElementsAre("b c掘る人"));
}

TEST_F(TextEditor, TakesOnlyDigitsWhenToldAndACancelDeliversNothingTyped)
{
    openTextEditController("Code", &screen, 9, true, true);
    // Full-width digits come out as plain ones and everything else is skipped. That leaves ten
    // digits, and the limit of 9 drops the final 0.
    game.enterText("123 ４５６-789x0");
    openTextEditController("Code", &screen, 9, true, true);
    game.type("1");
    game.cancelText();
    openTextEditController("Code", &screen, 9, true, true);
    game.type("2");
    game.pressBack();
    game.step(2);
    // A cancel and the back key still notify the observer, but with an empty text in place of what
    // was typed.
    EXPECT_THAT(screen.heard, ElementsAre("123456789", "", ""));
}

TEST_F(TextEditor, ALongMessageWrapsAndATapPlacesTheCaret)
{
    openTextEditController("Marla", &screen, 256, false, false);
    EXPECT_EQ(game.editorHeading(), "To Marla");
    game.type("Thank you for");
    // Remembers where the caret stands after "for", so that the later tap can aim at exactly that
    // spot. The caret may be absent, hence the check.
    const auto caretAfterFor = editor().caretRect();
    if (!caretAfterFor)
        return ADD_FAILURE() << "no caret";
    const engine::Point afterFor = caretAfterFor->centre();
    game.type(" pulling us out of the copper seam! Shall we try the deep shaft together tomorrow?");
    const auto caretAtEnd = editor().caretRect();
    if (!caretAtEnd)
        return ADD_FAILURE() << "no caret";
    // The y axis points up, so a smaller y means that the text has wrapped onto a lower line.
    EXPECT_LT(caretAtEnd->centre().y, afterFor.y);
    game.tap(afterFor);
    game.type(" bravely");
    game.wait(0.2f);
    game.screenshot("host/editor_message");
    EXPECT_THAT(editor().text(), testing::StartsWith("Thank you for bravely pulling"));
}

// The dialog is raised while the editor is open and must be on the screen once the text has been
// entered.
TEST_F(TextEditor, ADialogThatOpenedBehindItIsThereWhenItCloses)
{
    openTextEditController("Name", &screen, 10, true, false);
    game.controller().showOverTheDay();
    game.enterText("Marlow");
    EXPECT_TRUE(game.shows(velorn::message("GAME_MESS_0123")));
}

TEST_F(TextEditor, NoHeadingOpensNothing)
{
    openTextEditController("", &screen, 10, true, false);
    EXPECT_FALSE(game.controller().isVisibleSystemLayer());
    // A result without an open editor has nobody to go to and must not reach the screen.
    velorn::ted::resultTextEditController("stray");
    game.step(2);
    EXPECT_TRUE(screen.heard.empty());
}

TEST_F(TextEditor, NeitherALostObserverNorAMissingEditorDoesHarm)
{
    auto doomed = std::make_unique<Screen>();
    openTextEditController("Name", doomed.get(), 10, true, false);
    // Leaves a result waiting and then destroys its observer, so the steps that follow must not
    // touch the dead object.
    velorn::ted::resultTextEditController("pending");
    doomed.reset();
    game.enterText("late");
    EXPECT_FALSE(game.controller().isVisibleSystemLayer());

    // Cuts the link to the Java side. This stays last because the editor cannot be opened after
    // it; asking for it must leave the system layer hidden.
    engine::java::setLink(nullptr);
    openTextEditController("Name", &screen, 10, true, false);
    EXPECT_FALSE(game.controller().isVisibleSystemLayer());
}

} // namespace
} // namespace host
