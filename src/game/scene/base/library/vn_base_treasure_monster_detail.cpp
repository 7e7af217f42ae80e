/*
 * Fills a single page about the monster whose id is in the shared selections, so that id must be
 * set before the screen opens. The name and the explanation come from the master data, the number
 * and the count from the player's collection. Nothing is written back, and releasing the back
 * button returns to the book.
 */
#include "game/scene/base/library/vn_base_treasure_monster_detail.h"

#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_monster_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/tools/messages.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {

void VnBaseTreasureMonsterDetail::onEnter()
{
    using Entry = VnCollectionEntity::CollectionItem;
    const int id = selections().selectMonsterId;
    const auto monster = entity<VnMonsterMasterEntity>().getMonsterMasterWithId(id);
    const std::vector<Entry>& entries = entity<VnCollectionEntity>().monsters.entries;
    const auto found = std::ranges::find(entries, id, &Entry::mid);
    // The entry is copied, with a default one standing in when the collection has no such id, so
    // the end iterator is not dereferenced. The name and the picture do not depend on the entry.
    const Entry entry = found != entries.end() ? *found : Entry();

    VnUILayer* root = addHeader(kPlainHeader, message("GAME_WORD_MONSTER_DETAILS"), "BaseLayout/monsterDetail.qvs");
    deployAdjustContentPanel(gui::find(root, "DetailPanel"), Place::Centre);
    setText(root, "numberLabel", message("GAME_PARAM_NO_P_5INT", entry.collectionId));
    setText(root, "nameLabel", monster.name);
    setText(root, "nameLabelOver", monster.name);
    setPicture(root, "ImageMonster", formatText("monster_icon/mons_%3d.qvp", id));
    setText(root, "LabelNum", message("GAME_PARAM_INT_BODYS", entry.num));
    setText(root, "detailLabel", monster.explain);
}

void VnBaseTreasureMonsterDetail::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::BookByType);
}

} // namespace velorn
