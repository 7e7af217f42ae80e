#pragma once

#include "game/scene/title/title_picture_layer.h"

namespace velorn {

/// The title, for a device without an account.
class VnTitleTouchStartSceneLayer : public TitlePictureLayer {
protected:
    void onEnter() override;

private:
    void onTouchStart();
};

} // namespace velorn
