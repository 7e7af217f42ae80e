#pragma once

#include "driver/dig_bot.h"
#include "driver/map_game.h"
#include "engine/gui/widget.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/dig/vn_dig_scene_layer_clear.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <algorithm>

namespace test {

/// A dig that is taken through its overlays and its result, button by button.
class DigJourneyGame : public DigGame {
public:
    using DigGame::DigGame;

    bool offers(std::string_view button) const
    {
        const engine::gui::Widget* widget = widgetInSight(button);
        return widget && widget->isTouchEnabled() && widget->shownColor().a == 255;
    }
    [[nodiscard]] bool awaits(std::string_view button)
    {
        return waitUntil([&] { return offers(button) && !scenes().isStillConnecting(); });
    }
    void choose(std::string_view button)
    {
        ASSERT_TRUE(awaits(button)) << button;
        tapWidget(button);
    }
    /// Waits for the dialog with that text, and presses one of its buttons.
    void answer(std::string_view text, std::string_view button = "yesButton")
    {
        ASSERT_TRUE(waitUntil([&] { return shows(text); })) << text;
        choose(button);
    }
    void readBalloon(int script)
    {
        ASSERT_TRUE(waitUntil([&] { return balloon() == script; })) << "script " << script;
        while (balloon() == script)
            tap({360, 640});
    }

    /// Digs a little, lets the camera run away, and waits for the game-over overlay.
    void lose(int metres = 8)
    {
        ASSERT_TRUE(DigBot(*this).digTo(depth() + metres));
        system().setDepth(static_cast<float>(leader().y + 1));
        ASSERT_TRUE(awaits("BTN_END"));
    }
    void giveUp()
    {
        choose("BTN_END");
        answer(velorn::message("GAME_WORD_THE_RETURN"));
    }
    [[nodiscard]] bool reachesResult()
    {
        return waitUntil([this] { return shown<velorn::VnDigSceneLayer_Clear>() != nullptr; });
    }
    [[nodiscard]] bool reachesMap()
    {
        return waitUntil([] { return MapGame::worldMap() != nullptr; });
    }

    /// Takes along a player who is, or is not, a friend; answers their id. Comes between prepare() and load().
    int takePartner(bool isFriend)
    {
        request(velorn::VnAPI::PartnerList, velorn::VnEntityId::Friend);
        const auto& partners = entity<velorn::VnFriendEntity>().partners;
        const auto partner = std::ranges::find(partners, isFriend, &velorn::VnFriendEntity::Partner::isFriend);
        selections().selectFriendId = partner == partners.end() ? 0 : partner->user.uid;
        selections().save();
        return selections().selectFriendId;
    }

    server::Player player()
    {
        server::Player copy;
        server().edit(user().getUserId(), [&](server::Context& context) { copy = context.player(); });
        return copy;
    }
    void changePlayer(const std::function<void(server::Player&)>& change)
    {
        server().edit(user().getUserId(), [&](server::Context& context) { change(context.player()); });
    }
    /// Makes the tutorial of that script unread, for the game alone.
    static void forgetLesson(int script)
    {
        auto& tutorials = entity<velorn::VnTutorialEntity>();
        tutorials.tutorials.at(velorn::VnTutorialEntity::getTutorialIndex(script) - 1).isRead = false;
        tutorials.save();
    }
};

} // namespace test
