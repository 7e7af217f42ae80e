/*
 * Turns the stored form of an armature into a flat list of bones and a list of movements. The bone
 * tree is read depth first, and the place of a bone in the list is the number by which children
 * and tracks refer to it. Damage in any bone or movement rejects the whole armature, while a
 * picture that does not load leaves its bone without one.
 */
#include "engine/armature/armature_data.h"

#include "engine/base/value.h"
#include "engine/render/texture_cache.h"

#include <algorithm>

namespace engine {
namespace {

// Each half falls back by itself, so a pair with only its first number keeps the fallback's
// second.
Point readPair(const Value& pair, Point fallback = {})
{
    return {pair.at(0).number(fallback.x), pair.at(1).number(fallback.y)};
}

void readPicture(const Value& stored, BoneData& bone)
{
    const std::string& file = stored["picture"].string();
    Texture* texture = file.empty() ? nullptr : TextureCache::instance().load(file);
    if (!texture)
        return;
    bone.material.texture = texture;
    if (stored["glow"].boolean())
        bone.material.blend = kBlendAdditive;

    const Point size = readPair(stored["size"], {texture->size().width, texture->size().height});
    const Point anchor = readPair(stored["anchor"], kCentreAnchor);
    // Places the picture so that its anchor lies on the joint: a size of 100 by 40 with the anchor
    // at 0.5, 0.5 gives -50, -20, 100, 40.
    bone.place = {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y};
    bone.source = texture->bounds();
    if (stored["flip_x"].boolean())
        bone.source = {bone.source.right(), bone.source.y, -bone.source.width, bone.source.height};
    if (stored["flip_y"].boolean())
        bone.source = {bone.source.x, bone.source.top(), bone.source.width, -bone.source.height};
}

// Adds a bone and then all below it. A root with children A and C, where A has a child B, gives
// root 0, A 1, B 2, C 3, with the parents none, 0, 1, 0.
bool readBones(const Value& stored, std::optional<std::size_t> parent, std::vector<BoneData>& bones)
{
    if (stored["kind"].string() != "bone")
        return false;

    const Point scale = readPair(stored["scale"], {1, 1});
    const auto channel = [&](std::size_t index) { return stored["color"].at(index).integer(kOpaque); };
    BoneData bone{.name = stored["name"].string(),
                  .parent = parent,
                  .z = stored["z"].integer(),
                  .position = readPair(stored["position"]),
                  .scaleX = scale.x,
                  .scaleY = scale.y,
                  .rotation = stored["rotation"].number(),
                  .color = Color::clamped(channel(0), channel(1), channel(2), stored["opacity"].integer(kOpaque)),
                  .visible = !stored["hidden"].boolean()};
    readPicture(stored, bone);

    // A number and not a reference, since adding children may move the vector's contents.
    const std::size_t number = bones.size();
    bones.push_back(std::move(bone));
    return std::ranges::all_of(stored["children"].array(),
                               [&](const Value& child) { return readBones(child, number, bones); });
}

} // namespace

std::shared_ptr<const ArmatureData> ArmatureData::read(const Value& stored)
{
    auto data = std::make_shared<ArmatureData>();
    if (!readBones(stored["root"], std::nullopt, data->bones))
        return nullptr;
    data->name = data->bones.front().name;
    for (const Value& animation : stored["animations"].array()) {
        // Needs the full count of bones to check the tracks' subjects, so the bones are read
        // first.
        std::optional<Timeline> movement = Timeline::read(animation, data->bones.size());
        if (!movement)
            return nullptr;
        data->movements.push_back(std::move(*movement));
    }
    return data;
}

// The pointer leads into this data and holds only as long as the data does. Among equal names the
// first is found.
const Timeline* ArmatureData::findMovement(std::string_view movementName) const
{
    const auto movement = std::ranges::find(movements, movementName, &Timeline::name);
    return movement == movements.end() ? nullptr : &*movement;
}

} // namespace engine
