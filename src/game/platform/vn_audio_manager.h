#pragma once

namespace velorn {

/// Starts each frame by letting every sound effect play again; see VnAudioController::playEffect().
class VnAudioManager {
public:
    static VnAudioManager& getInstance();

    void setup();
    void terminate();

private:
    VnAudioManager() = default;
};

} // namespace velorn
