#pragma once

#include "host/host_options.h"
#include "host/view/sheet.h"

#include <deque>
#include <string>
#include <vector>

namespace host {

class JavaClasses;

/// Plays the Java class VnCharge: a store that asks for a confirmation, charges nothing, and signs its receipts.
///
/// A purchase is on disk before the game hears of it, and stays there until the game finishes it.
class Store {
public:
    Store(JavaClasses& classes, const HostOptions& options);

    const Sheet& sheet() const { return sheet_; }
    /// The purchase data of each unfinished purchase, oldest first.
    const std::vector<std::string>& unfinished() const { return unfinished_; }

    void update(float seconds);
    void draw() { sheet_.draw(); }
    /// Takes every event while the sheet is open.
    bool handle(const InputEvent& event);

private:
    void offer(const std::string& productId);
    void buy(const std::string& productId);
    void cancel();
    void finish(const std::string& purchaseData);
    void deliverNext();
    bool save() const;

    std::string file_;
    Sheet sheet_;
    std::vector<std::string> unfinished_;
    /// Those of them that the game is still to hear of.
    std::deque<std::string> due_;
};

} // namespace host
