#pragma once

#include "game/entity/collection/vn_collection_entity.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/scroll/vn_scroll_frame_item.h"

namespace velorn {

class VnScrollFrame;

/// The illustrated book: a grid of all units or all monsters, with a question mark for each that is still unknown.
///
/// A collection may be long, so only a screenful of icons is made at once. The others follow one a frame, or when they
/// are scrolled to, and only that screenful is ever drawn.
class VnBaseTreasureCollectionListLayer : public VnHubLayer, public VnObserver, public VnScrollFrameDelegate {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void tabButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;
    void touchedItemEnded(VnScrollFrameItem* item) override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    using Type = VnCollectionEntity::COLLECTION_TYPE;

    void setupFrame();
    void unitButtonEvent() { chooseType(Type::Unit); }
    void monsterButtonEvent() { chooseType(Type::Monster); }
    void chooseType(Type type);
    bool isOutOfDate(Type type) const;
    void changeHeaderCount();
    void changeButton();

    void createList();
    /// Whether that made an icon: an entry is loaded once, and an unknown one keeps its question mark.
    bool load(int index);
    void replaceCollectionItem(int index, int id);
    void loadNextIcon();
    void showVisibleWindow();

    Type type_ = Type::Monster;
    Type listedType_ = Type::None;
    VnUILayer* header_ = nullptr;
    VnScrollFrame* frame_ = nullptr;
    /// What the icons are fitted to.
    engine::Ref<Widget> templateCell_;
    /// For each item of the grid, the id whose icon it still waits for, or 0.
    std::vector<int> waitingIds_;
    std::vector<bool> loaded_;
    int loadedCount_ = 0;
};

} // namespace velorn
