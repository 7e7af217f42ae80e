#pragma once

#include "game/entity/collection/vn_treasure_entity.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

class VnItemMasterEntity;

/// The list of one type of treasure series, below the tabs of the treasure screen. It trades a complete set or draws
/// with it, tells where a part is buried, and plays the lithographs' stories.
class VnTreasureTableSceneLayer : public VnHubLayer, public VnObserver, public VnLayerDemoDelegate {
public:
    using TreasureInfo = VnTreasureEntity::TreasureInfo;

    // The cells, which the world map and a dig's result show too. What is given no listener cannot be pressed.
    // A part's tag is twice its item id, plus 1 once it is collected.

    /// A new cell for a series of the entity's current type; none when it is not listed. Both buttons have the series
    /// id as their tag.
    static Widget* makeTreasureArticle(int seriesId, const VnTreasureEntity& treasures,
                                       const VnTreasureMasterEntity& master, const gui::Listener& onPart = {},
                                       const gui::Listener& onDetail = {}, const gui::Listener& onReceive = {});
    /// Shows a lithograph or a vehicle in the "child_frame" below `parent`. The story button has the finished item's id
    /// as its tag, and the series id as an engine::Boxed<int>.
    static void makeTreasureWidget(const VnTreasureMasterEntity& master, const VnItemMasterEntity& items,
                                   const TreasureInfo& info, Widget* parent, const gui::Listener& onPart = {},
                                   const gui::Listener& onStory = {});

    explicit VnTreasureTableSceneLayer(TreasureType type) : type_(type) {}

    void updateObserver(engine::Object* subject) override;
    void backButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}
    void onDemoFinished() override {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    static void makeTreasureArticleCell(const VnTreasureMasterEntity& master, const TreasureInfo& info, Widget* cell,
                                        const gui::Listener& onPart, const gui::Listener& onDetail,
                                        const gui::Listener& onReceive);
    static void setupTreasureCell(Widget* parent, const Widget* model, const TreasureInfo& info,
                                  const VnTreasureMasterEntity& master, const VnItemMasterEntity& items,
                                  const gui::Listener& onPart, const gui::Listener& onStory);

    void setupList();
    gui::ListView* setupTable();
    void setupEmptyCell(gui::ListView& list) const;
    void setupDigArticleList(gui::ListView& list);
    void setupTreasureList(gui::ListView& list);
    std::string getEmptyTreasureMessage() const;
    std::vector<TreasureInfo>& listedSeries() const;
    const TreasureInfo* findSeries(int id) const;
    gui::Listener onEnded(void (VnTreasureTableSceneLayer::*handler)(Widget& sender));

    void registerAllDialogCommand();
    void recieveButtonEvent(Widget& sender);
    void detailButtonEvent(Widget& sender);
    void setupDialogRewardItems(int seriesId, VnDialogCommand* command, std::string_view buttonText);
    void finishTrade();
    void cbItemRecieveDialogOK();
    void cbEventGachaDialogOK();
    void finishDraw();
    void forgetArticles() const;

    void smallItemIconEvent(Widget& sender);
    void cbItemSelectDialogOK();
    void storyButtonEvent(Widget& sender);

    TreasureType type_;
    VnUILayer* root_ = nullptr;
    int selectedSeriesId_ = 0;
    int searchedItemId_ = 0;
    VnDialogCommand* itemSearchCommand_ = nullptr;
    VnDialogCommand* receiveCommand_ = nullptr;
    VnDialogCommand* eventDrawCommand_ = nullptr;
};

} // namespace velorn
