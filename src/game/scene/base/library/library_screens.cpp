/*
 * Registers the treasure, book and menu screens with BaseScreens, pairing a layer class with the
 * statuses it is shown for.
 */
#include "game/scene/base/base_screens.h"
#include "game/scene/base/library/vn_base_campaign_code_other_layer.h"
#include "game/scene/base/library/vn_base_charging_item_other_layer.h"
#include "game/scene/base/library/vn_base_credit_other_layer.h"
#include "game/scene/base/library/vn_base_help_other_layer.h"
#include "game/scene/base/library/vn_base_migration_other_layer.h"
#include "game/scene/base/library/vn_base_news_other_layer.h"
#include "game/scene/base/library/vn_base_option_other_layer.h"
#include "game/scene/base/library/vn_base_other_inquiry_layer.h"
#include "game/scene/base/library/vn_base_other_layer.h"
#include "game/scene/base/library/vn_base_other_terms_of_use_layer.h"
#include "game/scene/base/library/vn_base_treasure_collection_list_layer.h"
#include "game/scene/base/library/vn_base_treasure_excavation_list_layer.h"
#include "game/scene/base/library/vn_base_treasure_monster_detail.h"

namespace velorn {

// A new screen of this group needs its header included above and a line here. The using enum lets
// the statuses stand without their prefix.
void addLibraryScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseTreasureExcavationListLayer>({TreasureList});
    // One class serves both statuses, so a change to it affects the two of them.
    screens.add<VnBaseTreasureCollectionListLayer>({Book, BookByType});
    screens.add<VnBaseTreasureMonsterDetail>({MonsterDetail});

    // The home screen opens this one, Notices and CampaignCode by status alone, and the to-do list
    // opens Notices too; neither names the layer class, which can therefore be exchanged here.
    screens.add<VnBaseOtherLayer>({OtherMenu});
    screens.add<VnBaseNewsOtherLayer>({Notices});
    screens.add<VnBaseCampaignCodeOtherLayer>({CampaignCode});
    screens.add<VnBaseOptionOtherLayer>({Options});
    screens.add<VnBaseHelpOtherLayer>({Help});
    screens.add<VnBaseChargingItemOtherLayer>({PremiumBalance});
    screens.add<VnBaseMigrationOtherLayer>({DataMigration});
    screens.add<VnBaseOtherInquiryLayer>({Inquiry});
    screens.add<VnBaseOtherTermsOfUseLayer>({TermsOfUse});
    screens.add<VnBaseCreditOtherLayer>({Credits});
}

} // namespace velorn
