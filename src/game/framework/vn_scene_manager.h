#pragma once

#include "engine/base/object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
struct HttpResponse;
} // namespace engine

namespace velorn {

class VnDigUnitMasterEntity;
class VnDungeonMasterEntity;
class VnHttpDelegate;
class VnHttpRequest;
class VnSceneController;
enum class VnEntityId;

/// Holds the current scene's controller, changes scenes, and is the one road of every request and answer: it sorts
/// each answer, and reports the outcome to whichever controller is current by then. Main thread only.
class VnSceneManager {
public:
    /// In place of an entity id: the answer names none, or there is no answer.
    static constexpr VnEntityId kNoEntityId{-1};
    static constexpr VnEntityId kNoResponse{-2};

    static VnSceneManager& getInstance();

    // Scenes.

    VnSceneController* currentController() const { return controller_.get(); }
    /// Fades to a new scene. False, with no controller current, when it cannot be made.
    template <class Controller>
    bool changeScene(bool purgeCache = false, bool clearStack = true)
    {
        prepareChange(purgeCache, clearStack);
        return makeCurrent(engine::make<Controller>()) && fadeToCurrent();
    }
    /// The same without a fade, for the first scene.
    template <class Controller>
    bool runScene()
    {
        prepareChange(false, false);
        return makeCurrent(engine::make<Controller>()) && runCurrent();
    }
    /// Lets go of the current controller, as when the application closes.
    void releaseController();

    /// Goes back to the template, title or server-select scene by its id; false for any other id.
    bool changeSceneFromStack(std::uint32_t sceneId);
    std::vector<std::uint32_t>& sceneIdStack() { return sceneIdStack_; }
    /// Makes a scene id, which means something only within one build.
    static std::uint32_t hashSceneTypeName(std::string_view typeName);

    bool isNowTitleController() const;
    bool isNowBaseController() const;
    bool isNowMapController() const;
    bool isNowDigStartController() const;
    /// True without a controller too.
    bool isVisibleSystemLayer() const;

    void applicationDidEnterBackground();
    /// Also has the store deliver unfinished purchases and, outside the title scene, refreshes the stamina.
    void applicationWillEnterForeground();

    static VnDigUnitMasterEntity* getDigUnitMasterEntity();
    static VnDungeonMasterEntity* getDungeonMasterEntity();

    // Requests.

    void registerAndSendHttpRequest(VnHttpRequest* request);
    void unregisterHttpDelegate(VnHttpDelegate* delegate);
    bool isExistHttpDelegate(const VnHttpDelegate* delegate) const;
    /// Whether any living delegate waits for an answer.
    bool isStillConnecting() const;
    void onHttpRequestCompleted(VnHttpRequest& request, const engine::HttpResponse& response);

    // The envelope of an answer.

    static VnEntityId getEntityId(const engine::Dictionary* response);
    /// The error code; -1 without an answer. With a code other than 0, `message` becomes the server's text.
    static int extractResCode(const engine::Dictionary* response, std::string& message);
    /// Takes over the announced versions and the server's clock.
    static void checkEnvFromResponse(const engine::Dictionary& response);
    static bool checkOverTheDay(const engine::Dictionary& response);

private:
    VnSceneManager();
    ~VnSceneManager();

    void prepareChange(bool purgeCache, bool clearStack);
    bool makeCurrent(VnSceneController* controller);
    bool fadeToCurrent();
    bool runCurrent();

    void reportMaintenance(VnHttpRequest& request);
    void reportFailure(VnHttpRequest& request, std::string_view message, bool withoutRetry);
    void reportSuccess(VnHttpRequest& request, engine::Dictionary& response, int code);
    void sortResponse(VnHttpRequest& request, engine::Dictionary& response);

    engine::Ref<VnSceneController> controller_;
    std::vector<std::uint32_t> sceneIdStack_;
    std::vector<VnHttpDelegate*> delegates_;
};

} // namespace velorn
