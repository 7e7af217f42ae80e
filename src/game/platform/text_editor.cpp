/*
 * Opens the Java text editor over the game and brings its result back to one waiting observer.
 * Opening stores the observer and turns the scene's touches off; endEditText stores the text,
 * schedules the delivery and turns the touches on again. A single static controller holds both
 * observer and text, so there is one pending result at a time.
 */
#include "game/platform/text_editor.h"

#include "engine/java/java.h"
#include "engine/scene/scheduler.h"
#include "game/framework/vn_observer.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_device.h"
#include "game/tools/messages.h"

namespace velorn::ted {
namespace {

using TextObject = engine::Boxed<std::string>;

constexpr float kDeliveryDelay = 1.0f / 60;

/// Keeps the result until the frame in which it is delivered.
struct VnTextEditViewController {
    // Weak, so an observer destroyed while the editor is open is simply not told.
    Weak<VnObserver> observer;
    std::string text;

    void updateTextObserver()
    {
        // The observer may open the next editor at once.
        if (VnObserver* waiting = std::exchange(observer, {}).get())
            waiting->updateObserver(engine::make<TextObject>(text));
    }
};

VnTextEditViewController& controller()
{
    static VnTextEditViewController instance;
    return instance;
}

void setGameTouchable(bool touchable)
{
    if (VnSceneController* scene = VnSceneManager::getInstance().currentController())
        scene->setTouchEnabled(touchable);
}

// The values must follow the signature's order: heading, cancel label and done label as strings,
// then the length and the two flags.
std::unique_ptr<engine::java::Instance> createTextEditViewJNI(std::string_view text, int maxLength, bool isPrompt,
                                                              bool digitsOnly)
{
    return engine::java::construct(java_class::kTextEditView,
                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZZ)V",
                                   {std::string(text), message("TXT_EDIT_BT_CANCAL"), message("TXT_EDIT_BT_DONE"),
                                    maxLength, isPrompt, digitsOnly});
}

void setVisibilityJNI(engine::java::Instance& editor, bool visible)
{
    editor.call("setVisibility", "(Z)V", {visible});
}

// The last two values are a size and not the right and bottom margins that the Java method's name
// suggests.
void setRectJNI(engine::java::Instance& editor, int left, int top, int width, int height)
{
    editor.call("setMargins", "(IIII)V", {left, top, width, height});
}

} // namespace

void openTextEditController(std::string_view text, VnObserver* observer, int maxLength, bool isPrompt, bool digitsOnly)
{
    if (text.empty() || !observer)
        return;
    const auto editor = createTextEditViewJNI(text, maxLength, isPrompt, digitsOnly);
    // Without an editor no result would ever turn the touches on again.
    if (!editor)
        return;
    // Set only once the editor exists, so a failed opening leaves an earlier observer waiting
    // undisturbed.
    controller().observer = observer;
    setGameTouchable(false);

    const engine::Size frame = VnDevice::getRealSize();
    setVisibilityJNI(*editor, true);
    setRectJNI(*editor, 0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height));
}

// A null subject gives null as well. The pointer leads into the subject, so copy the text if it is
// needed after the subject is gone.
const std::string* textOf(const engine::Object* subject)
{
    const auto* text = dynamic_cast<const TextObject*>(subject);
    return text ? &text->value : nullptr;
}

void resultTextEditController(std::string text)
{
    controller().text = std::move(text);
    if (controller().observer.get()) {
        // The observer is looked up again on delivery, since it may be destroyed within the frame.
        engine::Scheduler::instance().scheduleOnce(&controller(), "updateTextObserver", kDeliveryDelay,
                                                   [] { controller().updateTextObserver(); });
    }
}

void endEditText(std::string text)
{
    resultTextEditController(std::move(text));
    // Runs before the delayed delivery. If the observer were told at once and opened another
    // editor, this line would turn the touches back on beneath it.
    setGameTouchable(true);
}

std::string getMaxLengthText()
{
    return message("TEXT_EDIT_MAX_LENGTH_ANDROID");
}

} // namespace velorn::ted
