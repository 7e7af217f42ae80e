/*
 * Answers which bars a home base screen covers, and which screen a shortcut button opens. The two
 * bar questions are nested: a screen that hides the status bar also covers the shortcut bar, but
 * not the reverse.
 */
#include "game/scene/base/vn_base_status.h"

#include "game/ui/hub/vn_shortcut_id.h"

#include <algorithm>

namespace velorn {
namespace {

using enum kVnBaseStatus;

// A new full-screen status must be added here, or both bars stay. MonsterDetail, FriendDetail and
// FriendSearchDetail are not listed and so keep them.
constexpr kVnBaseStatus kFullScreen[] = {
    DetailFromSale,
    DetailFromCompositionBase,
    DetailFromCompositionMaterial,
    DetailFromClassUpList,
    DetailOfClassUpBase,
    DetailOfClassUpMaterial,
    DetailAfterClassUp,
    DetailFromDeckEdit,
    DetailFromUnitList,
    DetailFromMemberList,
    DetailFromMemberList2,
    DetailFromShop,
    PremiumDraw,
    EventDraw,
    PointDraw,
    DetailFromFriendList,
    DetailFromFriendDetail,
    DetailFromMail,
    DetailFromBook,
    DetailFromRanking,
    DetailFromHome,
};

} // namespace

bool shouldInvisibleStatusLayer(kVnBaseStatus status)
{
    return std::ranges::count(kFullScreen, status) > 0;
}

bool shouldReorderLayer(kVnBaseStatus status)
{
    // PremiumDraw, for example, is true for both functions, Notices only for this one, and Quests
    // for neither.
    return shouldInvisibleStatusLayer(status) || status == CompositionEffect || status == ClassUpEffect ||
           status == Notices;
}

kVnBaseStatus statusOfShortcutButton(VnShortcutId id)
{
    switch (id) {
    case VnShortcutId::None:
    case VnShortcutId::Home: return Home;
    case VnShortcutId::Deck: return DeckEdit;
    case VnShortcutId::Treasure: return TreasureList;
    case VnShortcutId::Quest: return Quests;
    case VnShortcutId::Gacha: return GachaMenu;
    case VnShortcutId::Shop: return Shop;
    case VnShortcutId::Friend: return FriendList;
    case VnShortcutId::Ranking: return Ranking;
    // Dungeon ends up here, as it leads to another scene. This None is the status, brought in by
    // the using enum, and not the shortcut id.
    default: return None;
    }
}

} // namespace velorn
