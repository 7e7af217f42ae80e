#pragma once

#include "engine/gui/image_view.h"
#include "game/entity/item/reward.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/ui/widgets.h"

#include <span>

namespace engine {
class NineSliceSprite;
class Sprite;
namespace gui {
class Button;
class ListView;
class Panel;
class ScrollPanel;
} // namespace gui
} // namespace engine

namespace velorn {

class VnArmature;
class VnClassUpEntity;
class VnCollectionEntity;
class VnDigDeckEntity;
class VnDigSkillEntity;
class VnItemEntity;
class VnItemMasterEntity;
class VnSceneView;
class VnUserEntity;

/// What a unit's cell shows besides the unit.
struct UnitIconMarks {
    bool selected = false;
    bool held = false;
    /// From 1; 0 shows no number.
    int holdNumber = 0;
    bool dimmed = false;
};

/// The balloon to the left of a dungeon's chip. The first three follow the state of the player's own rescue request.
enum class MapChipBalloon { None = 0, Rescue = 1, Success = 2, Finished = 3, Help = 4 };

struct MapChipLook {
    bool showArrow = false;
    /// Adds the icon and the name plate, and leaves every marker hidden.
    bool firstBuild = false;
    MapChipBalloon balloon = MapChipBalloon::None;
    bool showNext = false;
};

/// Turns game data into widgets. A builder that loads a layout answers none when it cannot; a missing child is reported
/// and skipped, and none is allowed for any widget that is passed in. Each topic has a source file of its own.
///
/// What is *fitted* to a widget is scaled and placed to cover it, and is left for the caller to add to it.
class VnWidgetFactory {
public:
    using ImageView = gui::ImageView;
    using UnitMaster = VnDigUnitMasterEntity::UnitMaster;
    using RARE = VnDigUnitMasterEntity::RARE;
    using ATTR = VnDigUnitMasterEntity::ATTR;
    using Unit = VnDigUnitEntity::Unit;
    using Dungeon = VnMapEntity::Dungeon;

    // A unit's pictures. An unknown master id gets those of the first model and the first job.

    static std::string createUnitTopImagename(int masterId);
    static std::string createUnitImagename(int masterId);
    static std::string createUnitJobImagename(int masterId);
    static ImageView* createUnitCardImage(int masterId);
    static ImageView* createUnitCardImageWithWidget(int masterId, const Widget* widget, float extraWidth = 0);
    static ImageView* createUnitCardBGImage(const UnitMaster& master);
    static ImageView* createUnitCardBGImageWithWidget(const UnitMaster& master, const Widget* widget);
    /// None for an unknown master id.
    static engine::Sprite* getUnitCutInSprite(int masterId);
    /// The tall strip, 180 x 690; `rect` is the unit's `stripRect`.
    static void setUnitTopImage(Widget* image, int masterId, engine::Rect rect);
    static void setUnitTopIconImage(Widget* image, int masterId);
    static void setUnitTopBGImage(Widget* image, RARE rarity);
    static void setUnitTopIconCoverImage(Widget* image, RARE rarity);
    static void setUnitJobIcon(Widget* image, ATTR job);
    static void setUnitRarityIcon(Widget* image, RARE rarity);
    static void setRaretyImage(Widget* image, RARE rarity);
    /// Both play already; none for the rarities below R+.
    static VnArmature* createDigUnitCardAura(const UnitMaster& master);
    static VnArmature* createDigUnitSeatingAura(const UnitMaster& master);

    // Unit icons, and the cells of "BaseLayout/unitIconBaseCell.qvs".

    /// The icon of an empty slot for an unknown master id.
    static engine::Sprite* createUnitIconSprite(int masterId);
    static ImageView* createUnitIcon(int masterId);
    static ImageView* createUnitIconWithWidget(int masterId, const Widget* widget);
    static void setUnitIconSelect(Widget* cell, bool selected);
    static void setUnitIconHold(Widget* cell, bool held);
    static void setUnitIconHoldNo(Widget* cell, int number);
    static void setUnitIconUnselect(Widget* cell, bool dimmed);
    /// Replaces the unit that the cell showed.
    static void setUnitIconAllStatus(Widget* cell, const Unit& unit, const UnitIconMarks& marks = {});
    /// `partyDecks` are the decks that hold the unit, counted from 0.
    static void setUnitIconAllStatusForUnitSort(Widget* cell, const Unit& unit, VnDigUnitEntity::SortType sort,
                                                std::span<const int> partyDecks, const UnitIconMarks& marks,
                                                bool costOver);
    static void setUnitIconAllStatusForFriendSort(Widget* cell, const Unit& unit, VnFriendEntity::SortType sort);

    // Skills.

    static ImageView* createSkillIconImage(const VnDigSkillEntity& skills, int skillId);
    static ImageView* createSkillIconImageWithWidget(const VnDigSkillEntity& skills, int skillId, const Widget* widget);
    static void setSkillLabelImage(Widget* image, int skillId);
    static Widget* createSkillWidget(const VnDigSkillEntity& skills, int skillId, bool passive);

    // A unit's detail.

    /// With `masterValues`, the hit points, attack and defence are those of the first level.
    static Widget* createUnitDetailWidget(const Unit& unit, bool masterValues);
    /// Makes that widget show another unit. `root` is the widget, or any node above it.
    static void setUnitDetailValues(engine::Node* root, const Unit& unit, bool masterValues);
    /// For a fresh unit of `masterId` when `fromMaster` is set, and otherwise for the player's own.
    static Widget* createUnitDetailWidget(const VnDigUnitEntity& units, int masterId, bool fromMaster,
                                          const VnID& unitId);
    /// The card: background, aura and picture, as large as `widget`.
    static gui::Panel* createUnitDetailStatusWidget(const Widget* widget, const UnitMaster& master, float x,
                                                    float extraWidth);
    static Widget* createUnitDetailEntryWidget(const UnitMaster& master);

    // Class-up and decks. An icon takes touches only when it is given a listener.

    /// The icon of a result has the master id as its tag; that of an own unit has an engine::Boxed<VnID>.
    static Widget* createClassUpWidget(const VnDigUnitEntity& units, int masterId, bool result,
                                       const gui::Listener& listener, const VnID& unitId);
    static Widget* createClassUpMaterialWidget(const VnClassUpEntity& classUps, const VnUserEntity& user,
                                               const VnItemEntity& items, const VnCollectionEntity& collection,
                                               const VnID& unitId);
    /// An id of 0 is an empty slot. Each icon has its slot, from 0, as its tag.
    static Widget* createDeckWidget(std::span<const int> masterIds, const gui::Listener& listener = {});
    /// `deckIndex` counts from 0.
    static Widget* createDeckWidget(const VnDigDeckEntity& decks, int deckIndex, const gui::Listener& listener = {});

    // Small icons; each is fitted to the widget when there is one.

    static std::string createItemIconFilename(int itemId);
    static ImageView* createDungeonItemIcon(int itemId, const Widget* widget = nullptr);
    static ImageView* createQuestionIcon(const Widget* widget = nullptr);
    /// The item's silhouette under a question mark.
    static ImageView* createQuestionIcon(int itemId, const Widget* widget);
    static ImageView* createDungeonItemIconWithWidget(int itemId, const Widget* widget, bool notCollected = false,
                                                      bool secret = false);
    static ImageView* createAdminIcon(const Widget* widget);
    static ImageView* createMonsterQuestionIcon(const Widget* widget);
    static ImageView* createMonsterIcon(int monsterId, const Widget* widget);
    static ImageView* createDungeonMapIcon(int iconId);
    static ImageView* createDungeonMapIconWithWidget(int iconId, const Widget* widget);
    /// Jewel n is the item 70000 + n.
    static void setJewelIconWithWidget(Widget* cell, int jewelNumber, int count, bool collected);
    static Widget* createJewelIconWithWidget(int jewelNumber, int count, bool collected, const Widget* widget);
    static void selectMissionList(gui::ListView* list, int selectedIndex, int count);

    // Friends.

    /// What a friend cell tells of a player. A rank of 0 is left out, and so is the level when either number is 0.
    struct FriendCard {
        int masterId = 0;
        std::string name;
        std::string lastPlay;
        int rank = 0;
        int unitLevel = 0;
        int unitLevelMax = 0;
    };
    enum class FriendQuestion { Accept = 0, Decline = 1, Delete = 2 };
    /// What all rows of a friend or partner list are made with.
    struct FriendRowModel {
        /// Both are cloned for each row.
        const Widget* cell = nullptr;
        const Widget* icon = nullptr;
        VnFriendEntity::SortType sort{};
        gui::Listener onSkill;
        /// Its sender has the friend's uid as its tag.
        gui::Listener onIcon;
    };

    /// The name of a friend or partner order, as its sort button shows it; empty for no order.
    static std::string friendSortName(VnFriendEntity::SortType sort);
    static Widget* createFriendListCell(const FriendCard& card, const Widget* widget);
    static Widget* createFriendDetailWidget(const FriendCard& card, FriendQuestion question);
    static void setUnitStatus(const VnFriendEntity::Friend& record, Widget* cell, VnFriendEntity::SortType sort);
    static Widget* createFriendListCell2(const VnFriendEntity::Friend& record, const VnDigSkillEntity& skills,
                                         const FriendRowModel& model);
    static Widget* createPartnerListCell(const VnFriendEntity::Partner& partner, const VnDigSkillEntity& skills,
                                         const FriendRowModel& model);

    // The chips of the world map, made from "BaseLayout/map_icon_chip.qvs".

    static void setMapChip(Widget* chip, const Dungeon& dungeon, const MapChipLook& look);
    static void setMapChipStar(Widget* chip, const Dungeon& dungeon);
    static void setMapChipNext(Widget* chip, const Dungeon& dungeon, bool show);
    static void setMapChipLeftBalloon(Widget* chip, MapChipBalloon kind);
    static void setMapChipArrow(Widget* chip, bool show);
    static void setMapChipTopBalloon(Widget* chip, const Dungeon& dungeon);
    static void setMapChipTopBalloonTimeLeft(Widget* chip, const Dungeon& dungeon);

    // Rewards.

    enum class PlayCondition { UserRank = 1, Quest = 2, Item = 3 };

    /// The name of the reward's type; empty for a type without one.
    static std::string getRewardItemName(const Reward& reward);
    /// The same, but an item or a unit is called by its own name.
    static std::string getStringRewardText(REWARD_TYPE type, int id, const VnItemMasterEntity& items,
                                           const VnDigUnitMasterEntity& units);
    /// Leaves the image as it is for a type that has no picture.
    static void setRewardImage(Widget* image, const Reward& reward);
    static Widget* createRewardCell(std::string_view title, const Reward& reward);
    /// Empty for any other kind.
    static std::string getPlayConditionString(const VnItemMasterEntity& items, PlayCondition kind, int id, int value);

    // Dialogs.

    static Widget* createSystemDialogWidget();
    static Widget* createSystemYesNoDialogWidget();
    /// Centred on the screen. Its left, centre and right button are appended to `buttons`.
    static Widget* createMultiButtonsDialog(std::vector<Widget*>& buttons, std::string_view leftText,
                                            std::string_view centreText, std::string_view rightText,
                                            std::string_view message, std::string_view title = {});
    /// Its buttons are appended to `buttons`, tagged 1 (enlarge the box), 2 (compose) and 3 (sell).
    static Widget* createUnitOverDialog(std::vector<Widget*>& buttons);
    /// For a `textButton` of the kit. A font size of 0 keeps the layout's.
    static void setDialogButtonText(Widget* button, std::string_view text, int fontSize = 0);

    // Controls and small layouts.

    static engine::NineSliceSprite* create9Sprite(engine::Size size);
    static gui::Button* createButton(engine::Size size, std::string_view title = {});
    static gui::ScrollPanel* createVerticalScrollView(engine::Size size, engine::Size innerSize);
    /// "ListView" with its "Slider".
    static Widget* createListScrollPanel(gui::Listener onScroll, std::function<void(int index)> onItem,
                                         gui::Listener onSlide);
    /// 100 x 100, with "ItemImage", the hidden "OpenedImage" and "CountLabel".
    static Widget* createItemInventoryCell();
    static Widget* createTreasureTab();
    static Widget* createShopTab();
    /// Blinks or hides the tutorial's frame in a widget: the kit's `focus`.
    static void setTutorialButonAnimation(Widget* widget, bool on, std::string_view name = "tutoFlame",
                                          bool withArrow = false);

    // The loading screen.

    /// Adds the panel to a GUI root, and answers it.
    static Widget* buildTipsAndCharacters(engine::Node* root);
    /// Fills that panel with a tip and a unit at random.
    static void shuffleTipsAndCharacters(VnSceneView* view, engine::Node* root);
};

} // namespace velorn
