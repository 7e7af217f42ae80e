#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace velorn {
class VnObserver;
}

/// The link to the system's text editor, which covers the game while it is open.
///
///     ted::openTextEditController(message("GAME_WORD_NAME_INPUT"), this, kNameLength, true, false);
///     ...
///     void updateObserver(engine::Object* subject) override
///     {
///         if (const std::string* typed = ted::textOf(subject))
namespace velorn::ted {

/// Opens an empty editor under the heading `text`, which is a prompt or else the name of whoever the player writes to.
/// `maxLength` counts characters. The scene takes no touches until the editor closes. The observer then gets what was
/// typed, which is empty after a cancel; it replaces one that is still waiting, and may be destroyed meanwhile. Nothing
/// opens without a heading or an observer.
void openTextEditController(std::string_view text, VnObserver* observer, int maxLength, bool isPrompt, bool digitsOnly);

/// What was typed, when the subject of an updateObserver() is the editor's result; none for any other subject.
const std::string* textOf(const engine::Object* subject);

/// Hands a result to the waiting observer, one frame from now.
void resultTextEditController(std::string text);

// What the editor calls.

void endEditText(std::string text);
/// The pattern of the line that states the length limit.
std::string getMaxLengthText();

} // namespace velorn::ted
