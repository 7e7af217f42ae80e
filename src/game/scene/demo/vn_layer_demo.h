#pragma once

#include "game/platform/vn_audio_controller.h"
#include "game/scene/demo/demo_chara.h"
#include "game/scene/demo/script.h"
#include "game/ui/touch/vn_layer.h"

#include <optional>

namespace engine {
class ColorLayer;
}

namespace velorn {

class DemoMessageArea;
class VnSceneView;

class VnLayerDemoDelegate {
public:
    virtual void onDemoFinished() = 0;

protected:
    ~VnLayerDemoDelegate() = default;
};

/// The story player: runs a script (docs/content.md) and shows its backgrounds, characters and messages over a scene.
class VnLayerDemo : public VnLayer {
public:
    /// Where the game goes when the story ends.
    enum class NEXT_SCENE { Stay = 0, Dig = 1, Map = 2, Base = 3 };

    static VnLayerDemo* create() { return engine::make<VnLayerDemo>(); }

    /// Plays the script of that name and then goes on to the next scene; at once when the script cannot be read.
    /// Without `showNarrator` the lines of the speaker "info" are passed over.
    void begin(const std::string& script, NEXT_SCENE next, VnSceneView* view, bool showNarrator);
    /// The listener must outlive the story, or take itself off with none.
    void setDelegate(VnLayerDemoDelegate* delegate) { delegate_ = delegate; }
    void setCanSkip(bool canSkip);
    void onSkip();
    void finish();

    void toBackGround();
    void toForeGround();

    bool touchBegan(const engine::Touch& /*touch*/) override { return true; }
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    enum class Fade { None, In, Out, Flash, FlashOut };
    enum class Move { Alongside, Awaited, AtOnce };

    struct Music {
        VnBgmId id;
        bool loops;
    };

    static constexpr int kCharaCount = 8;

    void build();
    void update(float seconds) override;
    void updateBackground(float seconds);
    void updateFade(float seconds);
    void updateMusic(float seconds);

    // The player's words, in vn_layer_demo_words.cpp.
    void decode();
    void runWord(const std::string& word);
    void say(const std::string& text);
    int loadSlot();
    DemoChara* chara(int slot);
    void moveChara(Move move);
    void setDepth(DemoChara::Depth depth);
    void setLine(int height);
    void setBackground(const std::string& name);
    void startFade(Fade fade, float value, float seconds);
    void playMusic(int id, bool loops);
    void fadeMusic(float change);

    Script script_;
    /// The time that the script has yet to use up; none before the first frame, whose time is spent on loading.
    std::optional<float> budget_;
    NEXT_SCENE next_{};
    VnLayerDemoDelegate* delegate_ = nullptr;
    bool showNarrator_ = true;
    bool finished_ = false;
    std::string speaker_;

    DemoMessageArea* messages_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    engine::ColorLayer* cover_ = nullptr;
    engine::Node* skipButton_ = nullptr;
    std::array<DemoChara, kCharaCount> charas_;

    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Sprite> previousBackground_;
    float crossFade_ = 1;
    Fade fade_ = Fade::None;
    float fadeValue_ = 0;
    float fadeSeconds_ = 1;

    VnBgmId musicBefore_ = VnBgmId::None;
    std::optional<Music> music_;
    float musicVolume_ = 1;
    float musicLevel_ = 1;
    float musicFadeRate_ = 0;
};

} // namespace velorn
