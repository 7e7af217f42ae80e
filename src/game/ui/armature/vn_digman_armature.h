#pragma once

#include "game/ui/armature/vn_armature.h"

namespace velorn {

/// A digger. After a strike it goes back to standing or falling by itself.
class VnDigmanArmature : public VnArmature {
public:
    enum class AnimKind { Wait, Damage, Dig, Walk, Fall, FallDig, Die };

    void playAnimWithKind(AnimKind kind);
    AnimKind currentKind() const { return kind_; }

protected:
    void cbMovementEvent(Event event, std::string_view movement) override;

private:
    AnimKind kind_ = AnimKind::Wait;
};

} // namespace velorn
