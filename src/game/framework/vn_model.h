#pragma once

#include "engine/base/object.h"
#include "game/framework/vn_observer.h"

#include <functional>
#include <memory>
#include <vector>

namespace velorn {

class VnController;
class VnEntity;
enum class VnEntityId;

/// Keeps the entities that a scene uses, and notifies its observers. Main thread only.
class VnModel : public engine::Object {
public:
    /// True only during the notification that a successful answer starts.
    bool isNetworkResult = false;

    explicit VnModel(VnController* controller = nullptr);
    ~VnModel() override;

    virtual bool init() { return true; }
    virtual bool initWithController(VnController* controller);
    VnController* controller() const { return controller_; }
    void forgetController() { controller_ = nullptr; }

    /// The account, the asset versions and the held master tables are shared by all. Any other entity is this model's
    /// own copy, loaded from its file on first use. None for an id that names nothing.
    virtual VnEntity* getEntity(VnEntityId id);
    /// The same by class: `model.entity<VnItemEntity>()`.
    template <class Entity>
    Entity& entity()
    {
        return static_cast<Entity&>(*getEntity(Entity::kId));
    }

    /// Both may be called during a notification: a new observer is first called in the next one, and a removed one
    /// may still be called in this one, but not in the next. Registering twice counts once.
    void registerObserver(VnObserver* observer);
    void removeObserver(VnObserver* observer);
    bool checkContainObserver(const VnObserver* observer) const;
    /// Calls the observers in the order of their registration, leaving out nodes that are not running.
    void notifyObserver();

protected:
    /// notifyObserver() with the call itself left to `tell`.
    void notifyEach(const std::function<void(VnObserver&)>& tell);

private:
    std::vector<std::unique_ptr<VnEntity>> entities_;
    VnController* controller_;
    std::vector<Weak<VnObserver>> observers_;
};

/// A new model of any class; none when its init() fails.
template <class Model>
Model* createWithController(VnController* controller)
{
    return engine::makeInitialised<Model>(&VnModel::initWithController, controller);
}

} // namespace velorn
