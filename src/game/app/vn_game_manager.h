#pragma once

#include "game/platform/vn_charge_delegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velorn {

class VnDataVersionEntity;
class VnUserEntity;

/// Owns the player's account and the asset versions, remembers what the server last said about itself, sets up display,
/// clock and sound, and hears of store purchases on behalf of the current scene.
class VnGameManager final : public VnChargeDelegate {
public:
    /// This program's version, as requests carry it and as the server's minimum is measured against.
    static constexpr int kProgramVersion = 2;

    /// The versions that the last answer announced.
    struct Versions {
        int minimumProgram = 0;
        int currentProgram = 0;
        int data = 0;
    };

    static VnGameManager& getInstance();

    VnUserEntity& getUserEntity() { return *user_; }
    VnDataVersionEntity& getDataVersionEntity() { return *dataVersion_; }
    void reloadUserEntity();
    /// Whether the player has an account.
    bool isValidUser() const;
    /// Whether this device has no account but the traces of one that it had: the core data kept at sign-up, or the
    /// player's units, decks or items. Its account file and the copy beside it have then both been lost.
    bool hasLostAccount() const;
    /// Starts the account over and fetches the server information anew, as after a change of server.
    void resetUserEntity();

    const Versions& versions() const { return versions_; }
    void setVersions(Versions versions) { versions_ = versions; }
    /// The server's clock in seconds, carried on from its last answer by the local one.
    std::int64_t getServerTime() const;
    void setServerTime(std::int64_t now);

    bool isProduction() const { return production_; }
    void setProduction(bool production) { production_ = production; }
    /// While the store reviews this build, some screens hide or change their content.
    bool isUnderReview() const { return underReview_; }
    void setUnderReview(bool underReview) { underReview_ = underReview; }
    const std::string& maintenanceUrl() const { return maintenanceUrl_; }
    void setMaintenanceUrl(std::string url) { maintenanceUrl_ = std::move(url); }

    void initDisplay();
    /// Loads the asset versions, starts the clock and the sound, applies the saved volumes, and has failed saves told.
    void setup();
    /// Becomes the purchase flow's listener.
    void setupPurchase();
    void purgeAllResourceCache();
    void purgeUnusedResourceCache();
    /// Ends the application.
    void shutdown();

    void onChargeStart() override;
    void onChargeRecieveReponse() override;
    void onChargeSuccess() override;
    void onChargeCancel() override;

private:
    VnGameManager();
    ~VnGameManager() override;

    std::unique_ptr<VnUserEntity> user_;
    std::unique_ptr<VnDataVersionEntity> dataVersion_;
    Versions versions_;
    bool underReview_ = false;
    bool production_ = false;
    std::int64_t serverClockLead_ = 0;
    std::string maintenanceUrl_;
};

} // namespace velorn
