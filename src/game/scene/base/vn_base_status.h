#pragma once

namespace velorn {

enum class VnShortcutId;

/// A screen of the home base, and the mode that it is in. A unit's detail has one status for each place that opens it,
/// which is how it finds its way back.
enum class kVnBaseStatus {
    None = 0,
    Home = 1,
    GachaMenu = 3,

    UnitList = 5,
    UnitSale = 6,
    DetailFromSale = 7,

    CompositionBaseList = 8,
    DetailFromCompositionBase = 9,
    Composition = 10,
    CompositionMaterialList = 11,
    DetailFromCompositionMaterial = 12,
    CompositionEffect = 13,

    ClassUp = 15,
    ClassUpBaseList = 16,
    DetailFromClassUpList = 17,
    JewelList = 18,
    ClassUpWithBase = 19,
    DetailOfClassUpBase = 20,
    DetailOfClassUpMaterial = 21,
    ClassUpEffect = 22,
    DetailAfterClassUp = 23,

    DeckEdit = 25,
    DetailFromDeckEdit = 26,
    DeckMemberList = 27,
    DetailFromUnitList = 28,
    DetailFromMemberList = 29,
    DetailFromMemberList2 = 30,

    Quests = 31,
    Book = 32,
    Shop = 33,
    DetailFromShop = 34,
    TodoList = 35,

    PremiumDraw = 36,
    EventDraw = 37,
    PointDraw = 38,
    DeckGacha = 39,

    FriendList = 40,
    FriendDetail = 41,
    /// No screen.
    FriendInvite = 42,
    DetailFromFriendList = 43,
    DetailFromFriendDetail = 44,
    DetailFromMail = 45,
    FriendSearch = 46,
    FriendSearchDetail = 47,
    Mail = 48,
    /// No screen.
    MessageSend = 49,
    /// No screen.
    RescueLog = 50,

    OtherMenu = 51,
    Notices = 52,
    CampaignCode = 53,
    /// Opens the outside browser.
    OfficialSite = 54,
    Options = 55,
    Help = 56,
    PremiumBalance = 57,
    DataMigration = 58,
    Inquiry = 59,
    TermsOfUse = 60,
    Credits = 61,
    /// Opens a dialog.
    ReturnToTitle = 62,

    TreasureList = 63,
    /// The illustrated book at the selected collection type.
    BookByType = 64,
    DetailFromBook = 65,
    MonsterDetail = 66,
    Ranking = 67,
    DetailFromRanking = 68,
    DetailFromHome = 70,
};

/// Whether the screen takes the place of the shortcut bar too.
bool shouldReorderLayer(kVnBaseStatus status);
/// Whether it hides the status bar as well.
bool shouldInvisibleStatusLayer(kVnBaseStatus status);
/// None for an id that is no button, or that leads out of the home base.
kVnBaseStatus statusOfShortcutButton(VnShortcutId id);

} // namespace velorn
