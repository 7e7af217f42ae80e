#pragma once

#include "engine/render/sprite.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"

namespace velorn {

/// A unit's icon: background, face, frame and job mark baked into one texture. The high rarities glitter.
class VnUnitIconSprite : public engine::Sprite {
public:
    using UnitMaster = VnDigUnitMasterEntity::UnitMaster;

    /// The side of every icon.
    static constexpr float kSide = 128;
    static constexpr int kGlitterTag = 30719;

    static VnUnitIconSprite* create(std::string_view file);
    static VnUnitIconSprite* createWithTexture(engine::Texture* texture);
    /// Without a record, the icon of an empty slot.
    static VnUnitIconSprite* createWithUnitMaster(const UnitMaster* master);

    void setVisible(bool visible) override;

private:
    void startGlitter(int effect);
    void update(float seconds) override;

    float glitterTimer_ = 0;
    int glitterStep_ = 0;
};

} // namespace velorn
