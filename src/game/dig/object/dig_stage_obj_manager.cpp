/*
 * Keeps a fixed number of slots for flying objects, turns a value into a grenade or a drop, and
 * steps and draws whatever the slots hold. An object leaves its slot when its own update reports
 * that it is finished or when it is picked up. The objects hold plain pointers to the two sprites
 * owned here, so the sprites must outlive them.
 */
#include "game/dig/object/dig_stage_obj_manager.h"

#include "engine/render/sprite.h"
#include "game/dig/object/dig_grenade.h"
#include "game/dig/object/dig_resource.h"

namespace velorn {
namespace {

/// A run of object values, and the drops that they stand for.
struct DropRun {
    int firstValue;
    int count;
    int firstItem;
    int firstGraphic;
    int firstSize;
    /// After this many drops the sizes start again.
    int sizes;
};

constexpr DropRun kDrops[] = {
    {stage_object::kFirstOre, 5, 10001, 0, 1, 1},
    {stage_object::kFirstMateria, 5, 15001, 10, 1, 1},
    {stage_object::kFirstJewel, 12, 70001, 16, 1, 3},
    {stage_object::kFirstJewel + 12, 2, 70013, 28, 4, 1},
};

// Value 23 is index 2 of the third run and gives item 70003, graphic 18 and size 3; value 24
// starts the sizes again at 1. A value between the runs gives null, which set() ignores.
std::unique_ptr<dig_stageObj> makeDrop(int value)
{
    for (const DropRun& run : kDrops) {
        if (const int index = value - run.firstValue; index >= 0 && index < run.count) {
            return std::make_unique<dig_resource>(run.firstItem + index, run.firstGraphic + index,
                                                  run.firstSize + index % run.sizes);
        }
    }
    return nullptr;
}

} // namespace

dig_stageObjManager::dig_stageObjManager() = default;
dig_stageObjManager::~dig_stageObjManager() = default;

void dig_stageObjManager::initialize(dig_system& system)
{
    system_ = &system;
    // The old objects go before the sprites that they point to are replaced.
    objects_.clear();
    objects_.resize(kMaxObjects);
    resourceSheet_ = engine::Sprite::create("dig/resource.qvp");
    grenadeSprite_ = engine::Sprite::create("dig/grenade.qvp");
    if (grenadeSprite_)
        grenadeSprite_->setBlend(engine::kBlendAdditive);
}

void dig_stageObjManager::set(int value, int parameter, float x, float y)
{
    const bool isGrenade = value == stage_object::kGrenade;
    std::unique_ptr<dig_stageObj> object = isGrenade ? std::make_unique<dig_grenade>() : makeDrop(value);
    const auto free = std::ranges::find_if(objects_, [](const auto& slot) { return slot == nullptr; });
    if (!object || free == objects_.end())
        return;
    // The system must be in place before the object's own set(), because a drop aims at the
    // leader's position there.
    object->initialize(*system_);
    object->setGrp(isGrenade ? grenadeSprite_ : resourceSheet_);
    object->setParam(parameter);
    object->set(x, y);
    *free = std::move(object);
}

void dig_stageObjManager::update(dig_stage& stage)
{
    // An object only queues its blows, so none is added meanwhile.
    for (auto& object : objects_) {
        if (object && !object->update(stage))
            object.reset();
    }
}

void dig_stageObjManager::take(float x, float y)
{
    for (auto& object : objects_) {
        if (object && object->take(x, y))
            object.reset();
    }
}

void dig_stageObjManager::render(float cameraDepth)
{
    for (const auto& object : objects_) {
        if (object)
            object->render(cameraDepth);
    }
}

} // namespace velorn
