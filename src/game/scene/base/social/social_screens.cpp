/*
 * Registers each social screen class under the statuses that open it. The friend list and the
 * profile take two statuses each; the profile later reads its status to tell a friend from a
 * search result.
 */
#include "game/scene/base/base_screens.h"
#include "game/scene/base/social/vn_base_network_station_friend_favorite_layer.h"
#include "game/scene/base/social/vn_base_network_station_friend_list_layer.h"
#include "game/scene/base/social/vn_base_network_station_message_list_layer.h"
#include "game/scene/base/social/vn_base_ranking_top_layer.h"

namespace velorn {

void addSocialScreens(BaseScreens& screens)
{
    using enum kVnBaseStatus;
    screens.add<VnBaseNetworkStationFriendListLayer>({FriendList, FriendSearch});
    screens.add<VnBaseNetworkStationFriendFavoriteLayer>({FriendDetail, FriendSearchDetail});
    screens.add<VnBaseNetworkStationMessageListLayer>({Mail});
    screens.add<VnBaseRankingTopLayer>({Ranking});
}

} // namespace velorn
