#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "game/dig/deck_manager.h"
#include "game/dig/dig_limits.h"
#include "game/dig/dig_rescue.h"
#include "game/dig/dungeon_resource.h"
#include "game/entity/item/reward.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/platform/sound_ids.h"

#include <array>
#include <memory>

namespace engine {
class ShaderProgram;
class Sprite;
} // namespace engine

namespace velorn {

class VnDigSceneLayer_main;
class dig_effectManager;
class dig_enemyManager;
class dig_gimmickManager;
class dig_item;
class dig_playerManager;
class dig_skill;
class dig_stage;
class dig_timerEffect;

/// The whole state of one dig.
///
/// The dig scene creates it and gives it the party and the dungeon; the dig-run entity fills in what "dungeon/start"
/// says, reads it for "dungeon/end", and leaves the rewards in it for the result screens. In between, every gameplay
/// object reads and writes its members directly. Times are in steps of 1/60 s, and a point is a column and a row.
class dig_system {
public:
    static constexpr int kNone = -1;
    static constexpr int kEndlessGoal = 999999999;
    static constexpr std::size_t kMaxCriticalRewards = 16;
    static constexpr std::size_t kMaxWarnings = 20;
    static constexpr std::size_t kMaxHits = 210;
    /// Added to the kind of an effect or enemy to make the kind of its hit.
    static constexpr int kHitKindBase = 10000;
    /// In place of an amount of life or energy: all of it.
    static constexpr int kFull = -1;

    /// The cost with which useLife() kills.
    static constexpr int kFatalCost = 99999;

    enum class ATK_TARGET { Block, Enemy };

    /// The timed statuses of the party.
    enum class DECK_STATUS { Weakened, Sealed, Fever, Poison, Drain };
    static constexpr std::size_t kDeckStatusCount = 5;

    /// Absolute rows in which danger is announced.
    struct WarningRange {
        static constexpr int kOpenEnd = 99999999;

        int start = kNone;
        int end = kNone;
    };

    struct Hit {
        engine::Point cell;
        int damage = 0;
        int kind = 0;
    };

    struct CriticalReward {
        int id = 0;
        int weight = 0;
    };

    /// One offer to go on after a game over.
    struct ContinuePrices {
        int price = 0;
        int energy = 0;
        int hitPoints = 0;
        int continueType = 0;
    };

    /// What clearing one mission brings.
    struct missionExtendRewards {
        int key = 0;
        std::vector<Reward> rewards;
    };

    struct COIN_RESOURCES {
        int id = 0;
        int num = 0;
        int rate = 0;
        int price = 0;
    };

    /// The coins gained, and the resources that were sold for them.
    struct GET_COIN {
        int num = 0;
        std::vector<COIN_RESOURCES> resources;
    };

    /// A unit found in the dig.
    struct GET_SOUL {
        int id = 0;
        int rarity = 0;
    };

    /// A player whom this dig has rescued.
    struct Victim {
        int uid = 0;
        std::string username;
        int depth = 0;
        /// The one that the player set out for.
        bool primary = false;
    };

    /// The lists of the answer to "dungeon/end".
    struct Result {
        bool rescueSucceeded = false;
        std::vector<Victim> rescuedVictims;
        std::vector<Reward> rescueRewards;
        int legacySouls = 0;
        std::vector<GET_SOUL> newUnits;
        /// One entry for each piece.
        std::vector<Reward> newTreasures;
        std::vector<Reward> newJewels;
        std::vector<Reward> newMaterias;
        std::vector<Reward> completedRewards;
        std::vector<Reward> eventItems;
    };

    dig_system();
    dig_system(const dig_system&) = delete;
    dig_system& operator=(const dig_system&) = delete;
    ~dig_system();

    /// Makes the objects that the state owns. Comes before everything else.
    void initialize();
    /// Sums the party's stats and fills life and shield. The layer is none where a dig runs without a screen.
    void prepareStart(VnDigSceneLayer_main* layer);

    // The step (dig_system_step.cpp). `rate` multiplies the scroll.

    void update(float rate);
    void scroll(float rate);
    void raiseShake(float amount) { shake = amount > shake ? amount : shake; }

    // The dungeon and its missions.

    /// Copies the dungeon's record from the saved world map.
    void setCurDungeon(int id, int missionNumber);
    /// Keeps the segment list, and works out the segments' lengths from the templates, which must be loaded by now.
    void setDungeonMaster(std::unique_ptr<DungeonMaster> segmentList);
    DungeonMaster* getCurDungeonMaster() const { return resource.segmentList.get(); }
    /// The depths at which the current mission starts and ends.
    int getMissionStart() const { return missionFrom[missionSlot()]; }
    int getMissionGoal() const;

    // Counting.

    /// How far the dig has got with a sub-mission of that kind and target.
    int getCountMissionKind(SubMissonKind kind, int value) const;
    /// Moves the blocks broken since the last call into the tally of the current mission.
    void storeBlockList();

    // Rewards.

    void initCriticalRewards() { criticalRewards_.fill({}); }
    void addCriticalRewards(int id, int weight);
    /// Draws a reward id by weight; 0 when there is none.
    int getCriticalRewards() const;
    void addMissionExtendReward(const Reward& reward, int key);

    // Warnings.

    void initWarningStart() { warnings.fill({}); }
    void addWarningStart(int row);
    void addWarningEnd(int row);
    /// Whether a warning range is in view, or about to be.
    bool checkWarning() const;

    // The cells that are hit in this step. The first hit on a cell is the one that counts.

    void clearHitPos() { hits_.clear(); }
    /// Ignores a cell far above or below the leader.
    void setHitPos(int kind, engine::Point cell, int damage);
    /// The damage and the kind of the hit on a cell; kNone when there is none.
    int checkHit(engine::Point cell) const;
    int checkHitType(engine::Point cell) const;

    // The party (dig_system_party.cpp).

    int getAttackPower(ATK_TARGET target) const;
    /// Adds the skills' bonuses against a block of that kind.
    int adjustAttackPower(int kind, int power) const;
    /// A negative cost heals.
    void useLife(int cost);
    void damage(int amount, bool throughShield);
    void die();
    /// These two give back what a continue has bought.
    void restoreEnergy();
    void respawnLife();

    void initializeDeckStatus();
    bool hasDeckStatus(DECK_STATUS status) const { return deckStatus[static_cast<std::size_t>(status)] > 0; }
    /// Sets the steps that a status lasts. Fever instead counts one trigger, and answers how many there are: the fifth
    /// starts it.
    int setDeckStatus(DECK_STATUS status, int value);
    void updateDeckStatus();
    /// Whether the slot's active skill can be used now.
    bool getActiveSkillActive(int slot) const;
    /// The energy block that draws energy orbs to itself; (-1, -1) when there is none.
    engine::Point getEnergyCollectPos() const;

    int getLife() const { return life_; }
    void setLife(int life) { life_ = life; }
    int getShield() const { return shield_; }
    void setShield(int shield) { shield_ = shield; }
    /// In percent of its maximum.
    int getShieldRate() const;
    /// The absolute row at the top of the view.
    float getDepth() const { return cameraDepth_; }
    void setDepth(float depth) { cameraDepth_ = depth; }
    /// The deepest row reached, counted from the stage's start row.
    float getDigDepth() const { return digDepth_; }
    void setDigDepth(float depth) { digDepth_ = depth; }

    // Pictures and sounds (dig_system_media.cpp).

    /// Autoreleased; none when there is no such picture.
    engine::Sprite* getBlockSprite(int kind) const;
    /// By the parameter of the enemy's block kind.
    engine::Sprite* getEnemySprite(int enemyKind) const;
    void initShader();

    void initLoopSE() { loopSe_.clear(); }
    void releaseLoopSE();
    /// Does nothing for a sound that is looping already.
    void playLoopSE(VnSeId id);
    void stopLoopSE(VnSeId id);

    // What the dig earned, and the player's limits after a level-up.

    const GET_COIN& getCoin() const { return coin_; }
    void setCoin(GET_COIN coin) { coin_ = std::move(coin); }
    int getGachaPt() const { return gachaPt_; }
    void setGachaPt(int points) { gachaPt_ = points; }
    int getLv() const { return lv_; }
    void setLv(int lv) { lv_ = lv; }
    int getExp() const { return exp_; }
    void setExp(int exp) { exp_ = exp; }
    int getStamina() const { return stamina_; }
    void setStamina(int stamina) { stamina_ = stamina; }
    int getDeckCost() const { return deckCost_; }
    void setDeckCost(int cost) { deckCost_ = cost; }
    int getFriendCost() const { return friendCost_; }
    void setFriendCost(int slots) { friendCost_ = slots; }
    /// From when the player may call for help again, on the server's clock.
    int getNextRescueTime() const { return nextRescueTime_; }
    void setNextRescueTime(int time) { nextRescueTime_ = time; }

    // The play layer and what it owns, while it runs.
    VnDigSceneLayer_main* mainLayer = nullptr;
    dig_stage* stage = nullptr;
    dig_effectManager* effects = nullptr;
    dig_playerManager* party = nullptr;
    dig_enemyManager* enemies = nullptr;
    dig_gimmickManager* gimmicks = nullptr;

    std::unique_ptr<dig_skill> skill;
    std::unique_ptr<dig_item> item;
    std::unique_ptr<dig_timerEffect> timerEffect;
    DeckManager deck;
    dig_rescue rescue;
    DungeonResource resource;

    // Which dig this is.
    int dungeonId = kNone;
    /// The mission that the dig started with.
    int missionNo = 0;
    int partnerUid = 0;
    /// The dig resumes where the party was rescued.
    bool restartFlag = false;
    VnMapEntity::Dungeon dungeon;
    DungeonType dungeonKind = DungeonType::Normal;
    /// Chooses the background and the block sheet; 0 counts as 1.
    int bgNo = 0;
    /// How many of the last segments repeat; less than 1 counts as 1.
    int loopCount = 0;

    // Missions. The tables go by mission index.
    /// Rises when the player goes on after a goal.
    int missionIndex = kNone;
    /// The depth at which the dig started, from which the scroll speeds up.
    int speedBase = 0;
    /// kNone where there is no mission.
    std::array<int, kMissionSlots> missionFrom{};
    std::array<int, kMissionSlots> missionTo{};
    /// The blocks broken in each mission.
    std::array<SubMissionCounts, kMissionSlots> missionMaps;
    std::vector<missionExtendRewards> missionRewards;

    // The sub-mission: to reach `subMissionTarget` of the block, item or monster `subMissionValue`.
    SubMissonKind subMissionKind = SubMissonKind::Block;
    int subMissionValue = 0;
    /// Less than 1 when there is no sub-mission.
    int subMissionTarget = 0;
    /// What it promises and, after the dig, what it brought.
    std::vector<Reward> subMissionRewards;

    // The field.
    /// The phase of everything that blinks.
    float animClock = 0;
    float shake = 0;
    /// What a current or the like does to the units.
    float pushX = 0;
    float pushY = 0;
    /// Steps of light left in dark rows.
    float lightTimer = 0;
    float waterLevel = 0;
    /// While above 0 the camera stands still.
    float startWait = 0;
    /// While above 0 the whole field stands still.
    int hitStop = 0;
    bool goalReached = false;
    std::array<WarningRange, kMaxWarnings> warnings;

    // The party.
    engine::Point leaderPos;
    /// The member that an enemy has caught, and where it holds it.
    int capturedSlot = kNone;
    engine::Point capturedPos;
    /// Steps left, by DECK_STATUS.
    std::array<int, kDeckStatusCount> deckStatus{};
    /// Triggers towards the next fever.
    int feverCount = 0;
    int criticalCount = 0;
    int stepsSinceRespawn = 0;

    // After a game over.
    bool died = false;
    std::vector<ContinuePrices> continuePrices;
    int continueType = 0;
    bool continueOk = false;
    /// What a continue gives back, or kFull.
    int continueEnergy = 0;
    int continueLife = 0;
    /// Seconds until the server takes a call for help; less than 1 once it has taken this one.
    int rescueRequestWait = 0;

    Result result;

    /// For the diggers, with the uniforms "damage_rate" and "goal_rate".
    engine::Ref<engine::ShaderProgram> charaShader;
    /// For one half of a cut enemy, with "mask_uv" and "mask_adjust"; the mask is the second texture.
    engine::Ref<engine::ShaderProgram> deadShader;
    /// For the ghostly victims.
    engine::Ref<engine::ShaderProgram> rescueShader;

private:
    struct LoopingSound {
        VnSeId id{};
        int handle = 0;
    };

    /// Where the tables keep the current mission. A dig that was given no mission runs in slot 0.
    int missionSlot() const { return isMissionIndex(missionIndex) ? missionIndex : 0; }
    const Hit* findHit(engine::Point cell) const;

    float cameraDepth_ = 0;
    float digDepth_ = 0;
    /// -1 after death.
    int life_ = 0;
    int shield_ = 0;
    std::vector<Hit> hits_;
    std::vector<LoopingSound> loopSe_;
    /// A slot whose weight is 0 or less is free.
    std::array<CriticalReward, kMaxCriticalRewards> criticalRewards_{};

    GET_COIN coin_;
    int gachaPt_ = 0;
    int lv_ = 0;
    int exp_ = 0;
    int stamina_ = 0;
    int deckCost_ = 0;
    int friendCost_ = 0;
    int nextRescueTime_ = 0;
};

} // namespace velorn
