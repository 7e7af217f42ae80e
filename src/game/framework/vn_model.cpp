/*
 * Finds an entity by trying the shared owners first and the model's own copies last, and passes
 * changes on to weakly held observers. Registration edits observers_, while a notification walks a
 * copy of it, so handlers may register and remove freely.
 */
#include "game/framework/vn_model.h"

#include "engine/scene/node.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"

#include <algorithm>

namespace velorn {
namespace {

// An observer that is not a node has no stage to be off, so it is told regardless.
bool isOffStage(VnObserver& observer)
{
    const auto* node = dynamic_cast<engine::Node*>(&observer);
    return node && !node->isRunning();
}

} // namespace

VnModel::VnModel(VnController* controller) : controller_(controller) {}

VnModel::~VnModel() = default;

bool VnModel::initWithController(VnController* controller)
{
    controller_ = controller;
    return init();
}

VnEntity* VnModel::getEntity(VnEntityId id)
{
    if (id == VnEntityId::User)
        return &VnGameManager::getInstance().getUserEntity();
    if (id == VnEntityId::DataVersion)
        return &VnGameManager::getInstance().getDataVersionEntity();
    // Must come before the model's own copies: makeEntity() knows the held ids too and would make
    // a private duplicate.
    if (VnEntity* held = VnEntityManager::getInstance().getExistenceEntity(id))
        return held;
    for (const auto& cached : entities_) {
        if (cached->entityId() == id)
            return cached.get();
    }

    std::unique_ptr<VnEntity> made = VnEntityManager::makeEntity(id);
    if (!made)
        return nullptr;
    made->load();
    // The entity lives on the heap, so this pointer survives later growth of the vector.
    return entities_.emplace_back(std::move(made)).get();
}

void VnModel::registerObserver(VnObserver* observer)
{
    if (observer && !checkContainObserver(observer))
        observers_.emplace_back(observer);
}

void VnModel::removeObserver(VnObserver* observer)
{
    // Also sweeps out the entries of observers that have been destroyed.
    std::erase_if(observers_, [&](const auto& entry) { return !entry.get() || entry.get() == observer; });
}

bool VnModel::checkContainObserver(const VnObserver* observer) const
{
    return observer && std::any_of(observers_.begin(), observers_.end(),
                                   [&](const auto& entry) { return entry.get() == observer; });
}

void VnModel::notifyObserver()
{
    notifyEach([this](VnObserver& observer) { observer.updateObserver(this); });
}

void VnModel::notifyEach(const std::function<void(VnObserver&)>& tell)
{
    // A handler may drop the last other reference to this model, and isNetworkResult is still
    // written after the loop.
    const engine::Ref<VnModel> keepAlive(this);
    const std::vector<Weak<VnObserver>> present = observers_;
    for (const Weak<VnObserver>& entry : present) {
        // One removed during this notification is still called if it comes later; one destroyed is not.
        VnObserver* observer = entry.get();
        if (observer && !isOffStage(*observer))
            tell(*observer);
    }
    isNetworkResult = false;
}

} // namespace velorn
