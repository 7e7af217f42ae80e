#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

/// The tutorials that the server counts as completed, and the player's place in the compulsory one. The solo tutorials
/// are shown once each, when their feature is first reached.
class VnTutorialEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::Tutorial;

    /// The number of a script of the tutorial balloon.
    using tutoScript = int;
    static constexpr tutoScript kLastCompulsoryScript = 23;
    static constexpr tutoScript kFirstSoloScript = 24;
    /// The number of the tutorial whose completion ends the compulsory one.
    static constexpr int kCompulsoryTutorial = 14;

    struct Tutorial {
        /// The tutorial master id.
        int id = 0;
        bool isRead = false;
    };

    VnTutorialEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> encodeToDictionary() const override;
    void decodeDictionary(const engine::Dictionary& dictionary) override;
    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    /// Tutorials are numbered from 1, in the server's order. None for a number that the list lacks.
    const Tutorial* tutorial(int number) const;
    /// The number of the tutorial that a solo script completes; 0 for any other script.
    static int getTutorialIndex(tutoScript script);

    bool isFinishedCompulsionTutorial() const;
    /// Always false for a script that is not a solo one.
    bool isFinishedSoloTutorial(tutoScript script) const;
    /// Every tutorial of the master table is completed.
    bool isFinishedTutorial() const;
    /// The list and the master table differ in length.
    bool isError() const;

    tutoScript tutorialScript() const { return script_; }
    /// The script only ever rises. Does not save.
    void setTutorialScript(tutoScript script);
    /// Raises the script to what the list implies, so that a player on a new device resumes at the right step.
    void calcScriptNumber();

    std::vector<Tutorial> tutorials;
    /// Of the last "tutorial/complete".
    std::vector<Reward> rewards;
    /// What the next "tutorial/complete" reports.
    int tutorialMasterId = 0;
    bool startRanking = false;

private:
    struct Stored;

    bool isRead(int number) const;

    tutoScript script_ = 0;
};

} // namespace velorn
