#pragma once

namespace velorn {

/// A screen of the pre-dig scene, and what it was opened from.
enum class VnDigStartLayerId {
    /// No screen: the switch refreshes the user data.
    UserData = 1,
    PartnerSelect = 2,
    ReadyToStart = 3,
    DeckEdit = 4,
    DetailFromDeckEdit = 5,
    UnitList = 6,
    DetailFromUnitList = 7,
    /// From the picture in the unit list's panel.
    DetailFromUnitPanel = 8,
    DetailFromPartnerSelect = 9,
    DetailFromReadyToStart = 10,
    /// No screen: the switch refreshes the item list.
    ItemList = 11,
};

/// A unit's detail fills the screen, and so hides the status bar.
constexpr bool shouldInvisibleStatusLayer(VnDigStartLayerId id)
{
    using enum VnDigStartLayerId;
    return id == DetailFromDeckEdit || (id >= DetailFromUnitList && id <= DetailFromReadyToStart);
}

/// Whether the screen lies in front of the shortcut bar.
constexpr bool shouldReorderLayer(VnDigStartLayerId id)
{
    return shouldInvisibleStatusLayer(id);
}

} // namespace velorn
