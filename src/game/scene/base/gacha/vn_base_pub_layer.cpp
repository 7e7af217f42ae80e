/*
 * Shows the menu where a player turns a ring of gachas and draws from the chosen one. onEnter
 * builds the header, the background list and the ring, and fetches missing pictures, whose arrival
 * redraws the view. Touches move the ring and set layout_.current, from which changeGachaView
 * fills the picture, the page dots and the panels. A button's tag is its gacha's index in the
 * list, so tags and list must agree. The panels' widgets are looked up by name under root_, which
 * is the header itself.
 */
#include "game/scene/base/gacha/vn_base_pub_layer.h"

#include "engine/gui/button.h"
#include "engine/gui/image_view.h"
#include "engine/gui/list_view.h"
#include "engine/io/files.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/net/transfer.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

namespace velorn {
namespace {

constexpr std::string_view kEntryLayout = "BaseLayout/gachaEntryPanel.qvs";
constexpr std::string_view kMenuLayout = "BaseLayout/pubMenu.qvs";
/// Between the header and the top of the background's list.
constexpr float kHeaderRoom = 94;
// The slider takes 0.7 of the menu's height and sits 100 above its middle, so a height of 500
// gives a length of 350 at y = 350.
constexpr float kSliderShare = 0.7f;
constexpr float kSliderRaise = 100;
constexpr float kListItemMargin = 6;
constexpr float kTickerDelay = 1;

constexpr float kDotSpacing = 40;
constexpr std::string_view kDot = "BaseLayout/GUI/slider_bar_button.qvp";
constexpr std::string_view kCurrentDot = "BaseLayout/GUI/slider_bar_button_on.qvp";

float fit()
{
    return VnDevice::getScreenScaleWidthFit();
}

} // namespace

// Entering and leaving.

void VnBasePubLayer::onEnter()
{
    header_ = addHeader(kEntryLayout, message("GAME_WORD_GACHA"), kMenuLayout);
    // The menu hangs under the header, so without it there is nothing to set up and root_ stays
    // unset.
    if (!header_)
        return;
    // The menu shares the header's GUI root.
    root_ = header_;
    onTouch(header_, "percentButton", [this](Widget* sender, gui::Event event) { percentButtonEvent(sender, event); });
    onTouch(header_, "hideButton", [this](Widget* sender, gui::Event event) { hideButtonEvent(sender, event); });

    Widget* menu = header_->find("Root");
    const Widget* entry = header_->find("entryPanel");
    backgroundList_ = gui::find<gui::ListView>(menu, "ListView");
    if (menu && entry && backgroundList_) {
        VnSnapTool::adjustScreen(menu);
        // The entry panel's y is divided by the width scale to bring it into the menu's own units,
        // then the header's room is taken off. A y of 900 at a scale of 1.5 gives 600 - 94 = 506.
        const float height = entry->position().y / fit() - kHeaderRoom;
        menu->setSize({menu->size().width, height});
        if (Widget* limit = menu->findOptional("limitPanel"))
            limit->setY(height);
        backgroundList_->setSize({backgroundList_->size().width, height});
        backgroundList_->setScrollListener(
            [this](Widget* sender, gui::Event event) { onSlideScrollView(sender, event); });

        backgroundSlider_ = VnSlider::create();
        backgroundSlider_->setup();
        backgroundSlider_->setTouchEnabled(true);
        // The thickness is kept as the slider came, and the length alone follows the menu.
        const float thickness = backgroundSlider_->getSizeReverce().width;
        backgroundSlider_->setSizeReverce({thickness, height * kSliderShare});
        backgroundSlider_->setPosition({menu->size().width - thickness, height * 0.5f + kSliderRaise});
        backgroundSlider_->setPercentListener([this](Widget* sender, gui::Event event) { onSliderBar(sender, event); });
        menu->addChild(backgroundSlider_);
        backgroundList_->setItemMargin(kListItemMargin);
    }

    // The flag is saved only when it was set, so an ordinary visit writes nothing.
    if (auto& gachas = entity<VnGachaEntity>(); gachas.newGacha) {
        gachas.newGacha = false;
        gachas.save();
    }
    // The commands are made before the unit count is looked at, because the dialog that may open
    // next needs its command in place.
    registerCommands();
    registerUnitOverCommand();
    const auto owned = static_cast<int>(entity<VnDigUnitEntity>().getUnitList().size());
    // Owning exactly the maximum is still allowed. The dialog opens from one unit above it.
    if (owned > VnGameManager::getInstance().getUserEntity().getMaxUnit())
        createUnitOverDialog();

    scheduleUpdate();
    // setupGachaButtons reads this to grey out buttons, so it has to be set before that call.
    layout_.tutorial = isExistTutorial();
    loadBGImage();
    setupGachaButtons();

    // The category is chosen before the request goes out.
    entity<VnCollectionEntity>().category = VnCollectionEntity::COLLECTION_TYPE::Unit;
    if (baseModel())
        baseModel()->requestCollectionList();
    showTicker("SHORTCUT_MSG_GACHA", kTickerDelay);
}

void VnBasePubLayer::registerCommands()
{
    payCommand_ = makeCommand([this] { onConfPayGachaDialogYes(); }, [this] { onConfPayGachaDialogNo(); });
    ticketCommand_ = makeCommand([this] { onConfTicketGachaDialogYes(); }, [this] { onConfTicketGachaDialogNo(); });
    itemCommand_ = makeCommand([this] { onConfItemGachaDialogYes(); }, [this] { onConfItemGachaDialogNo(); });
    buyCommand_ = makeCommand([this] { onConfBuyGachaDialogYes(); }, [this] { onConfBuyGachaDialogNo(); });
    // Closing a plain notice has one meaning, so both answers lead to the same handler. The same
    // holds for the draw error below.
    closeCommand_ = makeCommand([this] { onConfNormalGachaDialogNo(); }, [this] { onConfNormalGachaDialogNo(); });
    drawErrorCommand_ = makeCommand([this] { onDrawErrorGachaDialog(); }, [this] { onDrawErrorGachaDialog(); });
}

void VnBasePubLayer::onExit()
{
    // The commands end by themselves as the screen leaves.
    unregisterUnitOverCommand();
    // layout_ holds pointers to widgets under root_, so it is cleared before they are removed.
    layout_.clear();
    if (root_)
        root_->removeAllWidgets();
    unscheduleUpdate();
}

void VnBasePubLayer::start()
{
    VnHubLayer::start();
    // The rest applies during the tutorial: the shortcut, home, back and hide buttons are switched
    // off, and the draw button is animated as the way forward.
    if (!layout_.tutorial)
        return;
    if (VnHubMainLayer* main = hubMainLayer()) {
        main->enableShortcutButton(false);
        main->enableHomeButton(false);
    }
    if (Widget* back = setTouchable(header_, "backButton", false))
        back->setBright(false);
    setPressable(header_, "hideButton", false);
    VnWidgetFactory::setTutorialButonAnimation(gui::find(root_, "GachaButton"), true);
}

void VnBasePubLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

bool VnBasePubLayer::isExistTutorial() const
{
    const auto& tutorials = entity<VnTutorialEntity>();
    // A tutorial entity in error counts as no tutorial, so the menu is not locked by it.
    return !tutorials.isFinishedCompulsionTutorial() && !tutorials.isError();
}

// Lookups.

VnBasePubLayer::Balances VnBasePubLayer::balances() const
{
    const VnUserEntity& user = VnGameManager::getInstance().getUserEntity();
    // Paid and free gold count as one balance: 300 paid and 200 free make 500 coins.
    return {user.getPayGold() + user.getFreeGold(), user.getGachaPoint(), user.getGachaTicket()};
}

const VnBasePubLayer::Gacha* VnBasePubLayer::gachaAt(int index) const
{
    return entity<VnGachaEntity>().getGacha(index);
}

const VnBasePubLayer::GroupMaster* VnBasePubLayer::masterOf(const Gacha& gacha) const
{
    // The result can be null, and callers leave out a gacha that has no master.
    return entity<VnGachaMasterEntity>().getGachaGroupMasterFromId(gacha.id);
}

int VnBasePubLayer::ownedItems(int itemId) const
{
    const VnItemEntity::Item* item = entity<VnItemEntity>().getItemFromId2(itemId);
    // An item the player has never had has no entry, which counts as a stack of 0.
    return item ? item->stack : 0;
}

std::string VnBasePubLayer::itemName(int itemId) const
{
    const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(itemId);
    return item ? item->name : std::string();
}

int VnBasePubLayer::timesOf(int have, int cost)
{
    // Whole draws only: 7 held at a cost of 3 make 2. The test on cost also keeps a price of 0
    // from dividing by zero.
    return cost > 0 && have > 0 ? have / cost : 0;
}

std::pair<int, int> VnBasePubLayer::itemCostOf(const GroupMaster& master)
{
    // The text holds the item's id and then its cost: "12,5" means 5 of item 12. Further numbers
    // are ignored. With fewer than two the cost is 0, for which timesOf gives 0.
    const std::vector<int> cost = VnStringTool::splitInt(master.items, ',');
    if (cost.size() < 2)
        return {0, 0};
    return {cost[0], cost[1]};
}

// The background pictures.

std::string VnBasePubLayer::localBackground(const Gacha& gacha) const
{
    return localBackground(gacha.backgroundImage);
}

std::string VnBasePubLayer::localBackground(std::string_view path)
{
    // The slashes become underscores so that the pictures lie in one folder with no subfolders to
    // create: "a/b.jpg" is kept as "a_b.jpg".
    return VnFileController::downloadPath() + VnStringTool::replaceString(path, '/', '_');
}

void VnBasePubLayer::loadBGImage()
{
    auto& gachas = entity<VnGachaEntity>();
    if (gachas.gachas.empty() || !root_)
        return;
    // One round at a time: a list that comes meanwhile is looked at again when this round ends.
    if (fetchingBackgrounds_) {
        backgroundsAgain_ = true;
        return;
    }
    std::vector<std::string> missing;
    for (const Gacha& gacha : gachas.gachas) {
        // Several gachas can share a picture, so a path already on the list is not fetched a
        // second time.
        if (!engine::Files::instance().exists(localBackground(gacha)) &&
            std::ranges::find(missing, gacha.backgroundImage) == missing.end())
            missing.push_back(gacha.backgroundImage);
    }
    // Returning here keeps the overlay from coming up when there is nothing to fetch.
    if (missing.empty())
        return;

    // The pictures come on a thread of their own while the loading overlay blocks the menu.
    std::vector<std::string> addresses;
    addresses.reserve(missing.size());
    // The path is joined to the address as it stands, with no separator added between them.
    const std::string& origin = VnGameManager::getInstance().getDataVersionEntity().downloadURL();
    for (const std::string& path : missing)
        addresses.push_back(origin + path);
    fetchingBackgrounds_ = true;
    // The Ref keeps this layer alive until the answer comes, even if the player has left. missing
    // is captured in the same order as the addresses, so answers and paths are matched by index.
    fetchFiles(std::move(addresses), [self = engine::Ref(this), missing, waited = getView()->countWait()](
                                         const std::vector<std::optional<std::string>>& files) {
        // The wait is ended before anything else, so the overlay goes even when the menu has left
        // meanwhile.
        waited();
        // The flag is cleared before the results are handled, since onBackgroundsFetched may start
        // another round, which loadBGImage would put off while the flag is set.
        self->fetchingBackgrounds_ = false;
        self->onBackgroundsFetched(missing, files);
    });
}

void VnBasePubLayer::onBackgroundsFetched(const std::vector<std::string>& paths,
                                          const std::vector<std::optional<std::string>>& files)
{
    std::vector<Download> downloads;
    // keepBackground runs for each pair, and its result stands at the same index as the path. If
    // the two lists differ in length, the surplus is left out.
    for (std::size_t at = 0; at < paths.size() && at < files.size(); ++at)
        downloads.push_back(keepBackground(localBackground(paths[at]), files[at]));
    // The pictures are kept for the next visit, but the menu that asked for them may be gone.
    if (!isRunning())
        return;
    bool failed = false;
    auto& gachas = entity<VnGachaEntity>();
    for (std::size_t at = 0; at < downloads.size(); ++at) {
        // One refused picture is enough for the dialog, which opens once however many failed.
        // NotTried, for a file that could not be opened for writing, does not raise it.
        failed |= downloads[at] == Download::Refused;
        // A path is noted as downloaded once its file is in place, and not a second time if it is
        // noted already.
        if (downloads[at] != Download::Kept ||
            std::ranges::find(gachas.downloadedBackgrounds, paths[at]) != gachas.downloadedBackgrounds.end())
            continue;
        gachas.downloadedBackgrounds.push_back(paths[at]);
    }
    if (failed)
        getView()->openAttentionDialog(message("FAILED_DOWNLOAD_GACHA_BG"), drawErrorCommand_, nullptr, {}, true);
    // The picture of the gacha on show may have just arrived, so the view is filled again.
    changeGachaView(layout_.current);
    // The flag is cleared before the call, so each request that came during the fetch leads to no
    // more than one further round.
    if (std::exchange(backgroundsAgain_, false))
        loadBGImage();
}

void VnBasePubLayer::writeDownloadData(std::ofstream& file, std::string_view bytes)
{
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes, checks and then renames, so a file under its final name has passed the check. Missing
// bytes leave an empty partial file, which is removed and counts as Refused.
VnBasePubLayer::Download VnBasePubLayer::keepBackground(const std::string& file,
                                                        const std::optional<std::string>& bytes)
{
    // What was not checked must not look like a picture, so it goes to another name first.
    const std::string partial = file + ".part";
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out)
            return Download::NotTried;
        if (bytes)
            writeDownloadData(out, *bytes);
        // Closing flushes what is still buffered. The stream is tested after that, so a write that
        // fails at the very end is noticed.
        out.close();
        written = bytes && out;
    }
    // The order counts: the check reads the partial file, and the rename happens only if it
    // passed. loadBGImage goes by the final name, so a refused picture is fetched again on a later
    // call.
    if (written && isValidJpeg(partial) && std::rename(partial.c_str(), file.c_str()) == 0)
        return Download::Kept;
    std::remove(partial.c_str());
    return Download::Refused;
}

bool VnBasePubLayer::isValidJpeg(const std::string& path)
{
    constexpr unsigned char kMarker = 0xFF;
    constexpr unsigned char kStart[] = {0xFF, 0xD8};
    constexpr unsigned char kStartOfScan = 0xDA;
    constexpr unsigned char kEndOfImage = 0xD9;

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    char head[2] = {};
    // The casts are needed because char may be signed, in which case a byte of FF would read as -1
    // and not equal 0xFF.
    const bool goodStart = in.read(head, 2) && static_cast<unsigned char>(head[0]) == kStart[0] &&
                           static_cast<unsigned char>(head[1]) == kStart[1];
    bool scan = false;
    bool end = false;
    // Every FF names the byte after it, even when that byte is itself an FF.
    for (int byte = in.get(); byte != std::char_traits<char>::eof(); byte = in.get()) {
        if (byte != kMarker)
            continue;
        // The next byte is looked at but not taken, so the loop reads it again as a byte of its
        // own. In FF FF D9 the second FF finds the D9. At the end of the file peek gives a value
        // that matches neither marker.
        const int marker = in.peek();
        scan |= marker == kStartOfScan;
        end |= marker == kEndOfImage;
    }
    // A file cut off on the way usually lacks its end marker, which is why the start alone is not
    // enough.
    return goodStart && scan && end;
}

// The ring and the page dots.

void VnBasePubLayer::setupGachaButtons()
{
    const auto& gachas = entity<VnGachaEntity>();
    Widget* panel = root_ ? root_->findOptional("ScrollPanel") : nullptr;
    if (gachas.gachas.empty() || !panel)
        return;
    const auto onGachaButton = [this](Widget* sender, gui::Event event) { gachaButtonEvent(sender, event); };
    const auto onMulti = [this](Widget* sender, gui::Event event) { multiButtonEvent(sender, event); };
    onTouch(root_, "GachaButton", onGachaButton);
    onTouch(root_, "GachaEventButton1", onMulti);
    onTouch(root_, "GachaEventButton2", onMulti);

    // With fewer than two children the panel holds no ring yet, so it is built now. On later calls
    // the listeners, colours, dots and view are set again, but the buttons stay.
    const bool building = panel->childWidgets().size() < 2;
    if (building) {
        onTouch(panel, {}, onGachaButton);
        if (Widget* model = panel->find("ScrollGachaButton")) {
            // The model serves as the pattern for the ring's buttons. It is then hidden and made
            // untouchable so that it does not show up or take touches beside them.
            layout_.init(gachas, entity<VnGachaMasterEntity>(), *model, *panel, static_cast<int>(gachas.gachas.size()));
            model->setVisible(false);
            model->setTouchEnabled(false);
        }
    }

    for (Widget* button : layout_.slots) {
        const Gacha* gacha = button ? gachaAt(button->tag()) : nullptr;
        const GroupMaster* master = gacha ? masterOf(*gacha) : nullptr;
        if (!master)
            continue;
        button->setTouchListener(onGachaButton);
        // During the tutorial the draws by points and the event draws are greyed out and take no
        // touches.
        if (layout_.tutorial && (master->type == GachaType::Points || master->type == GachaType::Event)) {
            button->setTouchEnabled(false);
            button->setColor({166, 166, 166});
        }
    }

    // The gacha to open on is looked for in the whole list, and brought to the middle. A later list leaves the ring
    // where the player has turned it.
    if (building) {
        // The ring is turned by one spacing for each place before the wanted gacha: an index of 3
        // takes three moves.
        for (int moves = openingIndex(); moves > 0; --moves)
            layout_.moveButtons(-layout_.spacing, false);
        // The current button is found by its place, so this comes after the turning.
        layout_.current = layout_.getNearButtonFromPos(GachaLayout::kCentre);
    }

    // The dots are counted from layout_, so they follow the building of the ring. changeGachaView
    // then lights the right one.
    addPageDots();
    changeGachaView(layout_.current);
}

int VnBasePubLayer::openingIndex() const
{
    const auto& list = entity<VnGachaEntity>().gachas;
    // A saved group id of 1 or more is searched for. Any lower value means that none is wanted,
    // and the first premium gacha is taken.
    const int wanted = selections().gachaGroupId;
    for (int index = 0; index < std::ssize(list); ++index) {
        if (wanted >= 1 ? list[index].gachaGroupId == wanted : list[index].type == GachaType::Premium)
            return index;
    }
    // A gacha that has left the list leaves the choice to the premium one.
    for (int index = 0; wanted >= 1 && index < std::ssize(list); ++index) {
        if (list[index].type == GachaType::Premium)
            return index;
    }
    return 0;
}

void VnBasePubLayer::addPageDots()
{
    Widget* dots = root_->findOptional("ScrollPosition");
    if (!dots)
        return;
    // The dots are made anew on each call, so those of an earlier list have to go first.
    dots->removeAllWidgets();
    // The row is centred on 0. Three dots at a scale of 1 stand at -40, 0 and 40; four at 1.5
    // start at -90 and go on by 60. Truncating keeps them on whole positions.
    float x = std::trunc(-static_cast<float>(layout_.count - 1) * kDotSpacing / 2 * fit());
    for (int index = 0; index < layout_.count; ++index) {
        auto* dot = engine::make<gui::ImageView>(kDot);
        // changeGachaView compares this tag with the button's to find the dot to light.
        dot->setTag(index);
        dot->setScale(fit());
        dot->setPosition({x, 0});
        dots->addChild(dot);
        x = std::trunc(x + kDotSpacing * fit());
    }
}

void VnBasePubLayer::update(float /*seconds*/)
{
    // Runs on every frame, while gachaButtonEvent switches layout_.gliding off during a press and
    // on again at its release.
    layout_.glide();
}

void VnBasePubLayer::gachaButtonEvent(Widget* sender, gui::Event event)
{
    const bool isSlot = std::ranges::find(layout_.slots, sender) != layout_.slots.end();
    const engine::Point touch = sender->touchMove();
    switch (event) {
    case gui::Event::Began:
        // The background list must not scroll under a finger that turns the ring. It is switched
        // on again at the release or cancel.
        if (backgroundList_)
            backgroundList_->setTouchEnabled(false);
        layout_.gliding = false;
        layout_.touchStart = layout_.lastTouch = sender->touchStart();
        break;
    case gui::Event::Moved:
        // In the tutorial the ring cannot be turned. moved then stays false, so the release still
        // counts as a tap.
        if (layout_.tutorial || !isSlot)
            break;
        layout_.moved = true;
        // The ring runs ahead of the finger: a move of 20 shifts the buttons by 30. lastTouch is
        // set after it, so each event adds only the new distance.
        layout_.moveButtons(1.5f * (touch.x - layout_.lastTouch.x), false);
        layout_.lastTouch = touch;
        break;
    case gui::Event::Ended:
    case gui::Event::Cancelled: {
        if (backgroundList_)
            backgroundList_->setTouchEnabled(true);
        layout_.gliding = true;
        const bool moved = layout_.moved;
        // The big draw button shares this handler with the ring's slots but is told apart by name,
        // since it is not in layout_.slots.
        const bool isMainButton = sender->name() == "GachaButton";
        if (!moved && isMainButton) {
            layout_.snapToNearestButton();
            // The big button takes the tag of the gacha that ended up nearest, so the draw that
            // follows is for that one.
            if (layout_.current)
                sender->setTag(layout_.current->tag());
        } else if (!moved && isSlot) {
            // A tap on a slot picks that slot, even if another one is nearer to the middle.
            layout_.current = sender;
        } else if (moved) {
            layout_.snapToNearestButton();
        }
        // The view is changed before the draw below is handled, so the buttons already carry the
        // tag of the chosen gacha.
        changeGachaView(layout_.current);
        // A press released off its button still counts as a tap, as long as it never moved.
        if (!moved && (isSlot || isMainButton))
            multiButtonEvent(sender, gui::Event::Ended);
        // Cleared last, because the tests above and both slider handlers of the menu go by it.
        layout_.moved = false;
        break;
    }
    default: break;
    }
}

// One gacha.

void VnBasePubLayer::changeGachaView(Widget* button)
{
    // A null button, or a tag that the list has no gacha for, leaves the view as it was.
    const Gacha* gacha = button ? gachaAt(button->tag()) : nullptr;
    if (!gacha || !root_)
        return;
    const int index = button->tag();
    if (auto* picture = gui::find<gui::ImageView>(root_, "ImageBG"); picture && backgroundList_) {
        const std::string file = localBackground(*gacha);
        // A picture that could not be fetched is left out, and the next visit tries again.
        picture->setPicture(engine::Files::instance().exists(file) ? file : std::string());
        // The new picture can have another height, so the list is laid out again before it jumps
        // to the top, and the slider follows.
        backgroundList_->arrange();
        backgroundList_->jumpToTop();
        if (backgroundSlider_)
            backgroundSlider_->setPercent(0);
    }
    if (Widget* dots = root_->findOptional("ScrollPosition")) {
        for (Widget* dot : dots->childWidgets())
            setPicture(dot, {}, dot->tag() == index ? kCurrentDot : kDot);
    }
    // With the panels hidden, the picture and the dots still change as the ring turns.
    // hideButtonEvent calls this again to fill the panels when they come back.
    if (hidden_)
        return;

    const GroupMaster* master = masterOf(*gacha);
    if (!master)
        return;
    showPanels(*gacha, *master);
}

void VnBasePubLayer::showPanels(const Gacha& gacha, const GroupMaster& master)
{
    const int index = layout_.current ? layout_.current->tag() : 0;
    setPressable(header_, "percentButton", master.type != GachaType::Points);
    if (master.type == GachaType::Points)
        setTint(header_, "percentButton", {166, 166, 166});
    if (Widget* panel = root_->findOptional("normalPanel"))
        panel->setSize({panel->size().width, 250});
    for (const char* name : {"GachaButton", "GachaEventButton1", "GachaEventButton2"}) {
        // A press on one of these buttons arrives with only the button as sender, so the tag has
        // to say which gacha is meant.
        if (Widget* button = root_->findOptional(name))
            button->setTag(index);
    }
    // Switched on before the panel is filled, because the panels with two buttons then disable it,
    // and the reverse order would undo that.
    setTouchable(root_, "GachaButton", true);

    switch (master.type) {
    case GachaType::Points: showPointPanel(master); break;
    case GachaType::Premium: showPremiumPanel(gacha, master); break;
    case GachaType::Event: showEventPanel(gacha, master); break;
    default: break;
    }
    showTimeLimit(master);
}

void VnBasePubLayer::setDrawButton(std::string_view name, std::string_view texture, bool enabled)
{
    auto* button = gui::find<gui::Button>(root_, name);
    if (!button)
        return;
    // disableWidget may have been used on this button for the gacha before. It is therefore
    // enabled and shown even when it cannot be pressed; touch and colour alone tell the two states
    // apart.
    button->setEnabled(true);
    button->setVisible(true);
    button->setPictures(texture);
    button->setTouchEnabled(enabled);
    button->setColor(enabled ? engine::kWhite : engine::Color{166, 166, 166});
}

void VnBasePubLayer::showSingleCount(int times, std::string_view icon, int have)
{
    Widget* panel = showWidget(root_, "Panel_Detail");
    if (!panel)
        return;
    // The texts and the icon are set before the widths are read, since the layout depends on their
    // new sizes.
    Widget* count = setText(panel, "Label_Count", message("GAME_PARAM_ANOTHER_INT_TIME", times));
    Widget* image = setPicture(panel, "Image_Icon", icon);
    Widget* number = setNumber(panel, "Label_Num", have);
    if (!count || !image || !number)
        return;
    // The three stand side by side, and the panel stays centred on them.
    const float width = count->size().width + image->size().width + number->size().width;
    const float change = width - panel->size().width;
    panel->setSize({width, panel->size().height});
    // Parts of 60, 40 and 50 make 150. In a panel that was 200 wide the change is -50, so x grows
    // by 25 and the middle stays put. The count then starts at 0, the icon's middle is at 80 and
    // the number starts at 100.
    panel->setX(panel->position().x - change / 2);
    count->setX(0);
    image->setX(count->size().width + image->size().width / 2);
    number->setX(count->size().width + image->size().width);
}

void VnBasePubLayer::showCoinCounts(std::string_view name, int coins, int price)
{
    Widget* panel = showWidget(root_, name);
    // The first label is for single draws, the second for draws at ten times the price. With 120
    // coins and a price of 5 they show 24 and 2.
    setText(panel, "Label_Num", message("GAME_PARAM_ANOTHER_INT_TIME", timesOf(coins, price)));
    setText(panel, "Label_Num_0", message("GAME_PARAM_ANOTHER_INT_TIME", timesOf(coins, price * 10)));
}

void VnBasePubLayer::showPointPanel(const GroupMaster& master)
{
    const int points = balances().points;
    showWidget(root_, "normalPanel");
    hideWidget(root_, "eventPanel");
    // The button can be pressed once the points pay for one draw. A price of 200 and 450 points
    // show 2 draws; 150 points leave it grey.
    setDrawButton("GachaButton", "images/gacha_buttons/gacha_btn_win_normal.qvp", timesOf(points, master.price) >= 1);
    hideWidget(root_, "ImageDiscount");
    setText(root_, "LabelDetail", message("GAME_MESS_0089", master.price));
    showSingleCount(timesOf(points, master.price), "images/gacha_icons/gacha_icon_01.qvp", points);
    hideWidget(root_, "Panel_Detail_2");
    hideWidget(root_, "Panel_Detail_3");
    hideWidget(root_, "Panel_Detail_4");
}

void VnBasePubLayer::showPremiumPanel(const Gacha& gacha, const GroupMaster& master)
{
    const Balances held = balances();
    showWidget(root_, "ImageDiscount", gacha.discountPrice >= 1);
    setText(root_, "LabelDetail", message("GAME_MESS_0092"));
    hideWidget(root_, "Panel_Detail");
    // Without enough tickets for one draw there is a single button for coins. Otherwise the ticket
    // gets a button of its own beside it and the big one is disabled.
    if (held.tickets < master.gachaTicket) {
        showWidget(root_, "normalPanel");
        hideWidget(root_, "eventPanel");
        setDrawButton("GachaButton", "images/gacha_buttons/gacha_btn_win_ombry.qvp", true);
        hideWidget(root_, "Panel_Detail_2");
        hideWidget(root_, "Panel_Detail_3");
        showCoinCounts("Panel_Detail_4", held.coins, master.price);
        return;
    }
    showWidget(root_, "normalPanel");
    showWidget(root_, "eventPanel");
    disableWidget(root_, "GachaButton");
    setDrawButton("GachaEventButton1", "images/gacha_buttons/gacha_btn_win_ombry.qvp", true);
    setDrawButton("GachaEventButton2", "images/gacha_buttons/gacha_btn_win_ticket_om.qvp", true);
    showCoinCounts("Panel_Detail_2", held.coins, master.price);
    // Tickets are counted in whole draws, so 5 of them at a cost of 2 show 2.
    setText(showWidget(root_, "Panel_Detail_3"), "Label_Num",
            message("GAME_PARAM_ANOTHER_INT_TIME", timesOf(held.tickets, master.gachaTicket)));
    hideWidget(root_, "Panel_Detail_4");
}

void VnBasePubLayer::showEventPanel(const Gacha& gacha, const GroupMaster& master)
{
    const Balances held = balances();
    const auto [itemId, itemCost] = itemCostOf(master);
    const int owned = ownedItems(itemId);
    // A negative count means that this way of paying is not offered. Zero still counts as offered.
    const bool byItems = gacha.availableItems >= 0;
    const bool byCoins = gacha.availableOmbryCoin >= 0;
    const auto showItemText = [&] {
        setText(root_, "LabelDetail", message("GAME_MESS_0172", itemName(itemId), itemCost));
    };

    if (byCoins && !byItems) {
        showWidget(root_, "normalPanel");
        hideWidget(root_, "eventPanel");
        showWidget(root_, "ImageDiscount", gacha.discountPrice >= 1);
        setDrawButton("GachaButton", "images/gacha_buttons/gacha_btn_win_event.qvp", true);
        setText(root_, "LabelDetail", message("GAME_MESS_0092"));
        hideWidget(root_, "Panel_Detail");
        hideWidget(root_, "Panel_Detail_2");
        hideWidget(root_, "Panel_Detail_3");
        showCoinCounts("Panel_Detail_4", held.coins, master.price);
    } else if (byItems && !byCoins) {
        // Below the cost of one draw the button is grey and both numbers read 0: with 3 items held
        // at a cost of 5, the 3 is not shown.
        const bool enough = owned >= itemCost;
        showWidget(root_, "normalPanel");
        hideWidget(root_, "eventPanel");
        hideWidget(root_, "ImageDiscount");
        setDrawButton("GachaButton", "images/gacha_buttons/gacha_btn_win_ticket.qvp", enough);
        showItemText();
        showSingleCount(enough ? timesOf(owned, itemCost) : 0, "images/gacha_icons/gacha_icon_03.qvp",
                        enough ? owned : 0);
        hideWidget(root_, "Panel_Detail_2");
        hideWidget(root_, "Panel_Detail_3");
        hideWidget(root_, "Panel_Detail_4");
    } else if (byItems && byCoins) {
        showWidget(root_, "normalPanel");
        showWidget(root_, "eventPanel");
        showWidget(root_, "ImageDiscount", gacha.discountPrice >= 1);
        disableWidget(root_, "GachaButton");
        setDrawButton("GachaEventButton1", "images/gacha_buttons/gacha_btn_win_event.qvp", true);
        setDrawButton("GachaEventButton2", "images/gacha_buttons/gacha_btn_win_ticket.qvp", owned >= 1);
        if (owned >= 1)
            showItemText();
        else
            setText(root_, "LabelDetail", message("GAME_MESS_0092"));
        hideWidget(root_, "Panel_Detail");
        showCoinCounts("Panel_Detail_2", held.coins, master.price);
        setText(showWidget(root_, "Panel_Detail_3"), "Label_Num",
                message("GAME_PARAM_ANOTHER_INT_TIME", timesOf(owned, itemCost)));
        hideWidget(root_, "Panel_Detail_4");
    }
}

void VnBasePubLayer::showTimeLimit(const GroupMaster& master)
{
    // An end date of 0 or less means no limit to show. Other types hide the panel even if they
    // carry a date, which also clears what the last event gacha left there.
    const bool limited = master.type == GachaType::Event && master.endDate > 0;
    Widget* panel = showWidget(root_, "limitPanel", limited);
    Widget* label = showWidget(panel, "LabelLimitDate", limited);
    if (limited)
        setText(label, {},
                message("GAME_PARAM_REMAINING_EVENT_END_STR", VnDateTool::convertDiffDateInt(master.endDate, true)));
}

// The panels out of the way.

void VnBasePubLayer::hideButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // hidden_ still has its old value here, so the buttons take the state that the tap leads to:
    // while the panels are shown, the rates button is hidden. Flipping hidden_ earlier would turn
    // this round.
    if (Widget* hide = header_->findOptional("hideButton"))
        hide->setBright(hidden_);
    if (Widget* rates = header_->findOptional("percentButton")) {
        rates->setVisible(hidden_);
        rates->setTouchEnabled(hidden_);
    }
    hidden_ = !hidden_;
    if (!hidden_) {
        // Comes after the flip, because changeGachaView stops before the panels while hidden_ is
        // set.
        changeGachaView(layout_.current);
        return;
    }
    for (const char* name : {"normalPanel", "eventPanel", "limitPanel", "ImageDiscount"})
        hideWidget(root_, name);
    // The draw buttons stop taking touches too, so a tap on the bare picture does not start a
    // draw.
    for (const char* name : {"GachaButton", "GachaEventButton1", "GachaEventButton2"})
        setTouchable(root_, name, false);
}

// Sliders.

void VnBasePubLayer::onSlideScrollView(Widget* /*sender*/, gui::Event event)
{
    // The slider follows the list here, and onSliderBar does the reverse. Both hold still while
    // the ring is being dragged, so a turn does not shift the background.
    if (event == gui::Event::Scrolling && !layout_.moved && backgroundSlider_ && backgroundList_)
        backgroundSlider_->setPercent(scrolledPercent(*backgroundList_));
}

void VnBasePubLayer::onSliderBar(Widget* /*sender*/, gui::Event /*event*/)
{
    if (!layout_.moved && backgroundSlider_ && backgroundList_)
        scrollToSlider(*backgroundList_, *backgroundSlider_);
}

void VnBasePubLayer::onDialogSlideScrollView(Widget* /*sender*/, gui::Event event)
{
    // The dialog has a list and slider of its own. The ring plays no part in it, so layout_.moved
    // is not asked here or in the handler below.
    if (event == gui::Event::Scrolling && dialogSlider_ && dialogList_)
        dialogSlider_->setPercent(scrolledPercent(*dialogList_));
}

void VnBasePubLayer::onDialogSliderBar(Widget* /*sender*/, gui::Event /*event*/)
{
    if (dialogSlider_ && dialogList_)
        scrollToSlider(*dialogList_, *dialogSlider_);
}

} // namespace velorn
