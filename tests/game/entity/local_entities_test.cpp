/*
 * Checks the entities that keep the player's local state: volumes, the list of data packages, and
 * the selections, sort orders and update flags of VnFllowEntity. Several of the methods write the
 * file themselves, so the tests call them and then read a second object with loadedEntity(), with
 * no save() in between. The rest works on one object in memory and looks at how lists close up and
 * orders wrap around.
 */
#include "game/entity/entity_test.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/local/vn_fllow_entity.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using LocalEntity = EntityTest;

TEST_F(LocalEntity, EveryVolumeSurvivesLoadAndSave)
{
    VnAudioEntity audio;
    // Volumes are held as fractions, and most hundredths have no exact binary form, so a
    // conversion back to whole percent can come out one too low. Hence all 101 values are tried.
    for (int volume = 0; volume <= 100; ++volume) {
        audio.decodeDictionary({{"volbgm", volume}});
        EXPECT_EQ((*audio.encodeToDictionary())["volbgm"].string(), std::to_string(volume));
    }
    audio.effectVolume = 0.555f;
    // Half a percent is cut off, not rounded up: 0.555 is written as 55.
    EXPECT_EQ((*audio.encodeToDictionary())["volse"].string(), "55");
}

TEST_F(LocalEntity, TheVersionListGainsAndDropsPackagesByTheirWholeName)
{
    store<VnDataVersionEntity>(
        R"({"key_version_list": [{"key_package_url": "dig_layout.android.zip", "key_cur_version": "4"},
        {"key_package_url": "dig_retired.android.zip"}]})");
    auto data = loadedEntity<VnDataVersionEntity>();
    data.updateVersionList();

    EXPECT_EQ(data.versions[0].currentVersion, "4");
    EXPECT_TRUE(data.versions[0].enabled);
    EXPECT_EQ(data.makeAssetFromIndex(1), nullptr);
    const auto saved = loadedEntity<VnDataVersionEntity>().versions;
    EXPECT_THAT(saved, SizeIs(86));
    // The stored "dig_layout" begins with "dig" as well, and that must not keep the "dig" package
    // from being added.
    EXPECT_THAT(saved, testing::Contains(testing::Field(&VnDataVersionEntity::Version::temporaryFile, "dtmp_dig.zip")));
    EXPECT_TRUE(data.makeVersion(25)->isRepository);
}

TEST_F(LocalEntity, ANewDataVersionIsFlaggedAndSaved)
{
    VnDataVersionEntity data;
    // The first version set on a fresh entity does not count as new; only the change from 1 to 2
    // raises the flag.
    data.setUrlDataVersion(1);
    EXPECT_FALSE(data.newData);
    data.setUrlDataVersion(2);
    EXPECT_TRUE(data.newData);
    EXPECT_EQ(loadedEntity<VnDataVersionEntity>().urlDataVersion(), 2);
}

TEST_F(LocalEntity, MaterialsStayPackedAtTheFront)
{
    VnFllowEntity fllow;
    for (int unit = 1; unit <= 6; ++unit)
        fllow.setMaterialUnit(VnID(unit), unit * 10);
    // There are five slots, so the sixth unit found no place. Positions count from 1, which makes
    // 0 and 6 invalid: nothing is removed and the count stays 5. Removing unit "2" moves the later
    // ones forward in both arrays alike, so ids and master ids still match by position, and the
    // last slot becomes "" and 0.
    EXPECT_EQ(fllow.deleteMaterialUnitIndex(0), 5);
    EXPECT_EQ(fllow.deleteMaterialUnitIndex(6), 5);
    EXPECT_EQ(fllow.deleteMaterialUnitIndex(fllow.getEquivalenceMaterialUnitIdIndex("2")), 4);
    EXPECT_THAT(fllow.materialUnits, ElementsAre("1", "3", "4", "5", ""));
    EXPECT_THAT(fllow.materialUnitMasterIds, ElementsAre(10, 30, 40, 50, 0));

    fllow.sellUnits = {"a", "b"};
    fllow.deleteSellUnitId("absent");
    fllow.deleteSellUnitId("a");
    EXPECT_THAT(fllow.sellUnits, ElementsAre("b"));
}

TEST_F(LocalEntity, SortOrdersGoRound)
{
    VnFllowEntity fllow;
    for (int press = 1; press <= 10; ++press) {
        fllow.rotateUnitSortType();
        fllow.rotateFriendSortType();
        // There are ten unit orders and nine friend orders, so the tenth press brings the first
        // back to 0 and the ninth press the second.
        EXPECT_EQ(static_cast<int>(fllow.unitSortType), press % 10);
        EXPECT_EQ(static_cast<int>(fllow.friendSortType), press % 9);
    }
    // An order that no button gives, as a damaged file may hold, would otherwise climb for ever.
    fllow.decodeDictionary({{"unit_sort_type", "12"}, {"friend_sort_type", "-4"}});
    fllow.rotateUnitSortType();
    fllow.rotateFriendSortType();
    EXPECT_EQ(static_cast<int>(fllow.unitSortType), 0);
    EXPECT_EQ(static_cast<int>(fllow.friendSortType), 0);
}

TEST_F(LocalEntity, ALoginAsksForEveryListAndKeepsFindsThatWereNotShown)
{
    // Reads the saved file and collects the kinds whose flag is not set, which is the shorter list
    // to compare.
    const auto clearFlags = [] {
        const auto fllow = loadedEntity<VnFllowEntity>();
        std::vector<int> kinds;
        for (int kind = 0; kind < VnFllowEntity::kNeedUpdateKinds; ++kind) {
            if (!fllow.needsUpdate(NeedUpdateKind{kind}))
                kinds.push_back(kind);
        }
        return kinds;
    };

    VnFllowEntity fllow;
    fllow.initStartingDungeonParam(1234, 56, true);
    EXPECT_TRUE(loadedEntity<VnFllowEntity>().rescueFlag);
    fllow.initStartingTitle();
    EXPECT_THAT(clearFlags(), ElementsAre(2, 3, 4, 14, 15, 16, 17, 18, 19, 22));
    EXPECT_FALSE(loadedEntity<VnFllowEntity>().rescueFlag);
    EXPECT_FALSE(loadedEntity<VnFllowEntity>().treasureSeries);

    fllow.copyToTreasureSeries(
        json(R"({"lithographs": [{"id": 1, "parts": [{"id": 5, "new": true}]}, {"id": 2, "complete": true}]})"));
    fllow.initStartingTitle();
    // With finds held that were not shown yet, kinds 4 and 19 have left the list, so they are now
    // asked for too.
    EXPECT_THAT(clearFlags(), ElementsAre(2, 3, 14, 15, 16, 17, 18, 22));
    EXPECT_TRUE(loadedEntity<VnFllowEntity>().isNewGetLithographParts());
    EXPECT_FALSE(fllow.isNewGetVehicleMainParts());

    // Removing the first lithograph, the one with the new part, brings up the second, whose
    // "complete" mark is reported as new main parts.
    fllow.eraseTreasureSeriesTop(VnFllowEntity::TreasureKind::Lithograph);
    EXPECT_TRUE(loadedEntity<VnFllowEntity>().isNewGetLithographMainParts());
}

} // namespace
} // namespace velorn
