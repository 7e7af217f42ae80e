#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

class VnTutorialLayerDelegate {
public:
    /// The balloon has gone; its script() still says which one it was.
    virtual void closeTutorial() = 0;
    /// A tap has turned to page 1 or 2; the first is page 0.
    virtual void stepPage(int /*page*/) {}

protected:
    ~VnTutorialLayerDelegate() = default;
};

/// The guide and her balloon, which tell one step of a tutorial in up to three pages. A tap anywhere turns the page,
/// once the page has been there long enough to be read.
class VnTutorialLayer : public VnHubLayer {
public:
    /// The tag of a screen's balloon.
    static constexpr int kTag = 333333;

    /// Starts a script on the running screen's balloon, which is added at `z` the first time.
    static VnTutorialLayer* startOn(VnSceneLayer& screen, VnTutorialLayerDelegate* delegate, int script, int z = 1);
    /// The balloon that startOn() has added; none before that.
    static VnTutorialLayer* of(const VnSceneLayer& screen) { return screen.childByTag<VnTutorialLayer>(kTag); }

    /// Not kept alive.
    void setDelegate(VnTutorialLayerDelegate* delegate) { delegate_ = delegate; }
    /// The layer must be running. Scripts count from 1 to 38; any other is ignored.
    void startTutorial(int script);
    int script() const { return script_; }
    /// For closeTutorial(): makes this solo tutorial the one whose end is reported next.
    void markSoloTutorialPending();
    /// For closeTutorial(): tells the server that this solo tutorial has been read.
    void completeSoloTutorial();

    /// How long a page with this text stays before a tap turns it: 1.5 s, and longer for a longer text, up to 4 s. A
    /// player who was tapping at something else when the guide came still gets to read it.
    static float readingSeconds(std::string_view text);

    /// The tap handler. The back key arrives as a release, and so turns no page.
    void backButtonEvent(Widget* sender, gui::Event event) override;
    /// As any sub-screen's, except in a dig, whose own screens answer the back key.
    void keyBackClicked() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// The first, second and third page of the script.
    void displayMessage();
    void displayMessage_p2();
    void displayMessage_p3();
    /// The balloon, shown for a new page; none when the layout lacks it.
    Widget* openBalloon();
    void displayLaterPage(std::string_view key);
    /// Takes taps once a page with this text has been read.
    void readFor(std::string_view text);
    void finishedTutorial();

    VnTutorialLayerDelegate* delegate_ = nullptr;
    VnUILayer* root_ = nullptr;
    int script_ = 0;
    int page_ = 0;
    bool acceptsTaps_ = false;
};

} // namespace velorn
