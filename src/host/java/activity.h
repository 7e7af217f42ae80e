#pragma once

#include <map>
#include <string>

namespace host {

class JavaClasses;

/// Plays the Java activity: the desktop's clipboard, and local notifications, which go to the log when they are due.
class Activity {
public:
    struct Notification {
        /// By the wall clock.
        double dueAt = 0;
        std::string message;
    };

    explicit Activity(JavaClasses& classes);
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    void update();
    /// Those that are still to come, by id.
    const std::map<int, Notification>& notifications() const { return notifications_; }

private:
    std::map<int, Notification> notifications_;
};

} // namespace host
