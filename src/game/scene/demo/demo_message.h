#pragma once

#include "engine/scene/node.h"
#include "game/scene/demo/demo_chara.h"
#include "game/scene/demo/demo_text.h"

namespace velorn {

/// One window of a story. It hangs down from its origin, grows to the height of its text, and writes that letter by
/// letter. It keeps its text, so the windows of earlier pages are the backlog.
class DemoMessage : public engine::Node {
public:
    static constexpr const char* kPicture = "demo/mes_window.qvp";

    enum class Kind { Speech, Narrator };

    explicit DemoMessage(Kind kind);

    void setMessage(std::string_view text);
    /// Adds the name plate (blank for a name that starts with "!") and the pointer to where the speaker stands.
    void setSpeaker(const std::string& name, DemoChara::POSITION place);

    void advance(float seconds);
    /// Shows all letters and the full window at once.
    void skip();
    bool isComplete() const { return shownLetters_ >= static_cast<float>(text_.letters.size()); }
    float height() const { return height_; }

    void setDimmed(bool dimmed);
    /// A window out of sight gives up the textures of its letters, and gets them back when it is needed again.
    void setKeepsLetters(bool keeps);

private:
    void setHeight(float height);
    void renderWord();

    Kind kind_;
    DemoText text_{""};
    float shownLetters_ = 0;
    float fullHeight_ = 0;
    float height_ = 0;
    bool keepsLetters_ = true;

    engine::Sprite* middle_;
    engine::Sprite* bottom_;
    engine::Node* lettersBlock_;
};

} // namespace velorn
