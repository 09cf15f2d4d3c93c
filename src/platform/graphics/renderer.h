#pragma once

#include "platform/graphics/draw_item.h"
#include "platform/graphics/material.h"

class Camera;

/// The base of everything that cameras draw. An override of OnEnable or OnDisable must call this class's.
class Renderer : public Component {
public:
    /// The enabled renderers of active objects, in an order that depends only on what happened to them.
    static const std::vector<Renderer*>& GetAll();
    /// Once a frame: tests every renderer against the cameras and sends OnBecameVisible and OnBecameInvisible.
    static void UpdateVisibility();
    /// Keeps the list's record of the layer in step with the object's.
    static void OnLayerChanged(const GameObject& object);
    /// The graphics device lets go of its copies of the meshes and pictures that only renderers on layers that no
    /// enabled camera draws use: a scene left behind a menu that covers it. Each is sent again from memory, or from
    /// its file, when a camera draws it.
    static void ForgetCopiesNoCameraDraws();

    void Describe(Schema& schema) override;

    /// A material that only this renderer uses: the first read makes it by copying the shared one.
    Shared<Material> GetMaterial() { return Own(0); }
    /// Never null: without a material of its own, a renderer has the default of its kind.
    Shared<Material> GetSharedMaterial() const { return MaterialAt(0); }
    bool HasMaterial() const { return material != nullptr; }
    /// Neither setter copies.
    void SetMaterial(Shared<Material> value) { material = std::move(value); }
    void SetSharedMaterial(Shared<Material> value) { material = std::move(value); }
    /// One for each sub-mesh, and at least one.
    List<Shared<Material>> GetMaterials();
    List<Shared<Material>> GetSharedMaterials() const;
    void SetMaterials(const List<Shared<Material>>& values);
    void SetSharedMaterials(const List<Shared<Material>>& values) { SetMaterials(values); }

    /// In world space, and up to date.
    virtual Bounds GetBounds() const = 0;
    /// Whether some camera had it in view at the last test.
    bool IsVisible() const { return isVisible; }
    virtual void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) = 0;

private:
    /// Declared here, ahead of the rest, so that it shares the first cache line with what the visibility test reads
    /// of every renderer; the materials below are read only when drawing.
    bool isVisible = false;

public:
    /// Among blended things, a higher order is drawn later, whatever the distance.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Tells the visibility test, which keeps its own copy, that a sprite's sprite or size or a mesh renderer's mesh
    /// changed.
    void OnShapeChanged();

    /// Unlit and alpha-blended, unless overridden.
    virtual const Shared<Material>& GetDefaultMaterial() const;
    int GetMaterialCount() const { return 1 + extraMaterials.Count(); }
    const Shared<Material>& MaterialAt(int index) const;

private:
    Shared<Material> Own(int index);
    void SetVisible(bool value);

    Shared<Material> material;
    List<Shared<Material>> extraMaterials;
    /// The copies that were made for this renderer, by material index.
    List<Shared<Material>> copies;
    int listIndex = -1;
};

/// A renderer that builds its triangles anew for each camera that draws it.
class GeneratedRenderer : public Renderer {
public:
    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

protected:
    /// Adds triangles in world space to `geometry`, which is empty. It runs only when a picture is drawn.
    virtual void BuildGeometry(const Camera& camera, Geometry& geometry) = 0;

private:
    Geometry built;
};
