#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

using ParticleOutlinesTest = GameTest;

/// How far outside a convex outline, its corners clockwise, a point lies at least; 0 or less inside. Sides along the
/// frame's edge, which leave out nothing that the whole quad would draw, can be passed over.
float Outside(const List<Vector2>& outline, Vector2 point, bool skipsEdges = false) {
    float farthest = -1;
    for (int corner = 0; corner < outline.Count(); ++corner) {
        const Vector2 from = outline[corner], to = outline[(corner + 1) % outline.Count()];
        const auto onEdge = [&](float Vector2::*axis) {
            return from.*axis == to.*axis && (from.*axis == 0 || from.*axis == 1);
        };
        if (skipsEdges && (onEdge(&Vector2::x) || onEdge(&Vector2::y))) continue;
        const Vector2 along = to - from, toPoint = point - from;
        farthest = std::max(farthest, (along.x * toPoint.y - along.y * toPoint.x) / along.Magnitude());
    }
    return farthest;
}

}  // namespace

TEST_F(ParticleOutlinesTest, WhatTheMistsOutlineLeavesOutIsClearInItsPicture) {
    const ParticleSystem& system = *Spawn("prefab: effects/marsh_mist").GetComponent<ParticleSystem>();
    const auto picture = std::dynamic_pointer_cast<Texture2D>(system.GetSharedMaterial()->GetMainTexture());
    ASSERT_TRUE(picture);
    ASSERT_GE(system.look.outline.Count(), 3);
    float nearest = 1;
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const Vector2 at((x + 0.5f) / picture->GetWidth(), (y + 0.5f) / picture->GetHeight());
            if (picture->GetPixel(x, y).a > 0) nearest = std::min(nearest, -Outside(system.look.outline, at));
        }
    }
    // The puffs are never drawn smaller than their picture, whose filtering reaches a texel and a half round each.
    EXPECT_GT(nearest * picture->GetWidth(), 1.5f) << "texels inside the outline";
}

TEST_F(ParticleOutlinesTest, WhatTheRingsOutlineAndHoleLeaveOutIsClearInTheirPicture) {
    for (const char* prefab :
         {"effects/parts/shock_ring", "level/cutscene_panel", "pickups/effects/bonus_flash", "ships/parts/explosion"}) {
        int rings = 0;
        for (const Ref<ParticleSystem>& system :
             Spawn(std::string("prefab: ") + prefab).GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
            if (system->look.hole.empty()) continue;
            ++rings;
            const auto picture = std::dynamic_pointer_cast<Texture2D>(system->GetSharedMaterial()->GetMainTexture());
            ASSERT_TRUE(picture);
            ASSERT_TRUE(system->look.HasHole()) << prefab;
            float nearest = 1;
            for (int y = 0; y < picture->GetHeight(); ++y) {
                for (int x = 0; x < picture->GetWidth(); ++x) {
                    const Vector2 at((x + 0.5f) / picture->GetWidth(), (y + 0.5f) / picture->GetHeight());
                    if (picture->GetPixel(x, y).a == 0) continue;
                    nearest =
                        std::min({nearest, -Outside(system->look.outline, at, true), Outside(system->look.hole, at)});
                }
            }
            // Rings are drawn down to a quarter of their picture, whose smaller levels blur it by as many texels.
            EXPECT_GT(nearest * picture->GetWidth(), 6) << prefab;
        }
        EXPECT_EQ(rings, 1) << prefab;
    }
}
