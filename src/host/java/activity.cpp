/*
 * Registers the activity's methods as lambdas and keeps the pending notifications in a map, from
 * which update() removes those that are due. Some lambdas hold `this`, so the object must outlive
 * their use.
 */
#include "host/java/activity.h"

#include "engine/base/clock.h"
#include "engine/base/diagnostics.h"
#include "game/platform/java_classes.h"
#include "host/java/java_classes.h"

#include <SDL_clipboard.h>

#include <memory>

namespace host {

Activity::Activity(JavaClasses& classes)
{
    using velorn::java_class::kActivity;

    classes.define(kActivity, "pushNotification", [this](int id, float delay, const std::string& message) {
        // A second push with the same id replaces the pending one, its time included.
        notifications_[id] = {engine::wallClock() + delay, message};
    });
    classes.define(kActivity, "cancelNotification", [this](int id) { notifications_.erase(id); });
    classes.define(kActivity, "cancelAllNotification", [this] { notifications_.clear(); });

    classes.define(kActivity, "setClipBoard", [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    classes.define(kActivity, "getClipBoard", [] {
        // SDL's text has to be released with SDL_free, so the pointer owns it and the caller gets
        // a copy.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    });
}

void Activity::update()
{
    // Logs and erases in one pass, so each notification appears once; those due together appear by
    // id, not by time.
    std::erase_if(notifications_, [](const auto& entry) {
        const bool due = entry.second.dueAt <= engine::wallClock();
        if (due)
            engine::log("notification: " + entry.second.message);
        return due;
    });
}

} // namespace host
