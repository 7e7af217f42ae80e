#pragma once

namespace velorn {

/// Where a shortcut leads. The selection entity stores one to choose the first screen of the home base.
enum class VnShortcutId {
    /// Leads home too.
    None = 0,
    /// The world map.
    Dungeon = 1,
    Home = 2,
    Deck = 3,
    Treasure = 4,
    Quest = 5,
    Gacha = 6,
    Shop = 7,
    Friend = 8,
    // These six only name a first screen.
    Mail = 9,
    UnitComposition = 10,
    UnitSale = 11,
    /// The treasure screen, on its vehicle tab.
    Vehicles = 12,
    DeckGacha = 13,
    Notices = 14,
    Ranking = 15,
};

} // namespace velorn
