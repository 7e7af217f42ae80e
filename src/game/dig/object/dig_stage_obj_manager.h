#pragma once

#include "engine/base/object.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace velorn {

class dig_stage;
class dig_stageObj;
class dig_system;

/// The objects that dig_stageObjManager::set() makes. Any other value makes none.
namespace stage_object {
constexpr int kNone = 0;
/// 1 to 5: a drop of ore.
constexpr int kFirstOre = 1;
/// 11 to 15: a drop of materia.
constexpr int kFirstMateria = 11;
/// 21 to 34: a jewel.
constexpr int kFirstJewel = 21;
constexpr int kGrenade = 100;
} // namespace stage_object

/// What flies about the grid: drops on their way to the party, and grenades.
class dig_stageObjManager {
public:
    static constexpr std::size_t kMaxObjects = 500;

    dig_stageObjManager();
    ~dig_stageObjManager();

    void initialize(dig_system& system);
    /// Makes an object on a cell, unless there is no room for another. `parameter` is a grenade's hit value.
    void set(int value, int parameter, float x, float y);
    void update(dig_stage& stage);
    void render(float cameraDepth);
    /// Offers the objects to a party that stands there, and ends those that it picks up.
    void take(float x, float y);

    std::size_t count() const
    {
        return static_cast<std::size_t>(
            std::ranges::count_if(objects_, [](const auto& object) { return object != nullptr; }));
    }

private:
    dig_system* system_ = nullptr;
    engine::Ref<engine::Sprite> grenadeSprite_;
    engine::Ref<engine::Sprite> resourceSheet_;
    /// A finished object frees its slot, and the first free slot takes the next.
    std::vector<std::unique_ptr<dig_stageObj>> objects_;
};

} // namespace velorn
