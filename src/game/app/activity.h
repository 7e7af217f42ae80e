#pragma once

#include <string>
#include <string_view>

/// The native methods of the Java activity. A Java virtual machine reaches them through their exports; a host that
/// plays the activity's role calls them directly. Main thread only.
namespace velorn::activity {

/// The token for push notifications. It is saved with the account's next change.
void setDeviceToken(std::string token);

void applicationDidEnterBackground();
void applicationWillEnterForeground();
void pauseAllSounds();
void resumeAllSounds();
/// The sounds and the game's time; frames are still drawn.
void pauseGame();
void resumeGame();

/// Shows a text of the message table in a system dialog.
void openDialogMessage(std::string_view messageId);

bool isDistribution();
/// This application's id at the promotion tracker.
std::string_view getPromoAppId();

} // namespace velorn::activity
