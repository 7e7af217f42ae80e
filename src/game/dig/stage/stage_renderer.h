#pragma once

#include "engine/render/material.h"
#include "game/dig/dig_geometry.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace velorn {

class dig_stage;
class dig_system;

/// Draws a stage, and only reads it. The blocks at rest are one batch of quads, and so is each layer of the darkness;
/// only a block that moves is drawn by itself.
class StageRenderer {
public:
    StageRenderer(const dig_stage& stage, const dig_system& system);
    ~StageRenderer();

    /// The background of that number, and the block sheet of its hundred.
    void loadScenery(int backgroundNumber);

    /// The backdrop, the goal object and the warning flash.
    void renderBG();
    void renderBlockLayer(bool darknessIsOpaque);
    /// The blocks that shake, pop or are held.
    void renderBlock();
    /// The banner of a start or goal, which hangs from the top of that row.
    void renderLine(int row);
    /// Black where nothing is open nearby, and a soft shadow on the closed cells next to the light.
    void renderShadow();
    /// A veil over every closed cell, and black from the goal on.
    void renderHalfShadow(float alpha);

    engine::Texture* blockSheet() const { return blockSheet_; }
    engine::ShaderProgram* lavaProgram() const { return lavaProgram_; }
    engine::ShaderProgram* iceProgram() const { return iceProgram_; }

private:
    /// The lava and ice programs of the row gimmicks.
    void createShader();

    /// On the field.
    engine::Point centreOf(int x, int y) const;
    engine::Rect placeOf(int x, int y) const;
    int graphicAt(int x, int y) const;
    bool isDeepInTheDark(int x, int y) const;
    void renderAtRow(engine::Sprite* sprite, int row) const;

    void addVertexRect(engine::Rect place);
    void addVertexRectVCT(engine::Rect place, engine::Rect coordinates);
    void addBlockVertex(engine::Rect place, int graphic);
    /// These two draw the quads that have been added, and forget them.
    void DrawPoly(engine::Color color, engine::Blend blend = {});
    void DrawPolyVCT(engine::Texture* texture, engine::Blend blend = {});

    const dig_stage& stage_;
    const dig_system& system_;

    engine::Ref<engine::Texture> background_;
    engine::Ref<engine::Texture> blockSheet_;
    engine::Ref<engine::Texture> shadow_;
    engine::Ref<engine::Sprite> goalLine_;
    engine::Ref<engine::Sprite> goalObject_;
    engine::Ref<engine::ShaderProgram> lavaProgram_;
    engine::Ref<engine::ShaderProgram> iceProgram_;

    std::vector<engine::Point> plainQuads_;
    std::vector<engine::Vertex> texturedQuads_;
};

} // namespace velorn
