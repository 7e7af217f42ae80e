#pragma once

#include "engine/gui/layout_reader.h"
#include "engine/gui/root.h"
#include "engine/gui/text_widget.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/server_answers.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {

/// A stocked account with the real masters, and a GUI root to put the factory's widgets on.
class WidgetFactory : public ServerAnswers {
protected:
    using Factory = VnWidgetFactory;

    static const VnDigUnitMasterEntity& unitMasters() { return VnEntityManager::master<VnDigUnitMasterEntity>(); }
    static const VnItemMasterEntity& itemMasters() { return VnEntityManager::master<VnItemMasterEntity>(); }

    /// The first unit of that rarity, at its first level.
    static Factory::Unit unitOfRarity(int rarity)
    {
        for (const auto& master : unitMasters().units) {
            if (static_cast<int>(master.rare) != rarity)
                continue;
            Factory::Unit unit(master);
            unit.level = 1;
            return unit;
        }
        ADD_FAILURE() << "no unit of rarity " << rarity;
        return {};
    }

    /// What a label says; "(hidden)" when it is not shown.
    static std::string textIn(const Widget* parent, std::string_view name)
    {
        const auto* label = gui::find<gui::TextWidget>(parent, name);
        return label && label->isVisibleInTree() ? label->text() : "(hidden)";
    }

    template <class Kind>
    Kind* show(Kind* node, engine::Point position)
    {
        if (!root_) {
            root_ = engine::make<gui::Root>();
            engine::Director::instance().runningScene()->addChild(root_);
        }
        node->setPosition(position);
        root_->addChild(node);
        return node;
    }
    Widget* showLayout(std::string_view file, engine::Point position) { return show(gui::loadLayout(file), position); }

private:
    gui::Root* root_ = nullptr;
};

} // namespace velorn
