/*
 * Builds the quad's shared arrays in Awake and afterwards rewrites only the texture coordinates,
 * in place, when the base class moves to another cell.
 */
#include "effects/animation/sprite_sheet_quad.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(SpriteSheetQuad);

void SpriteSheetQuad::Awake() {
    // Bottom left, top left, top right, bottom right: both triangles run clockwise seen from -z.
    triangles = std::make_shared<std::array<int, 6>>(std::array{0, 1, 2, 0, 2, 3});
    uvs = std::make_shared<std::array<Vector2, 4>>();
    vertices = std::make_shared<std::array<Vector3, 4>>(
        std::array<Vector3, 4>{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}});
    // The base class works these out in Init, called from Start, but UpdateUvs needs them already
    // here.
    cellWidth = 1 / static_cast<float>(columns);
    cellHeight = 1 / static_cast<float>(rows);
    UpdateUvs();
    quadData = {vertices, uvs, triangles};
}

void SpriteSheetQuad::ApplyFrame() {
    // Read before the early return, so a changed sorting order gets through even when the cell is
    // the same.
    sortingOrder = GetComponent<Renderer>()->sortingOrder;
    if (frame == lastFrame) return;
    UpdateUvs();
    lastFrame = frame;
}

void SpriteSheetQuad::UpdateUvs() {
    const float left = cellWidth * static_cast<float>(frame % columns);
    const float bottom = cellHeight * static_cast<float>(frame / columns % rows);
    const float right = left + cellWidth, top = bottom + cellHeight;
    *uvs = {{{right, top}, {left, top}, {left, bottom}, {right, bottom}}};
}
