#pragma once

#include "tween/properties/property_bases.h"

class Material;

/// A colour of a material. Given a renderer, or its object or transform, it animates that renderer's own copy; given
/// an object without a renderer it does nothing.
class MaterialColorProperty : public ColorPropertyBase {
public:
    MaterialColorProperty(std::string colorName, Color end, bool relative = false)
        : RangeProperty(end, relative), colorName(std::move(colorName)) {}

    bool ValidateTarget(const TweenTarget& target) override;
    void Init(Tween& tween) override;
    void Prepare() override;
    void Tick(float time) override;

protected:
    TweenChannel GetChannel() const override { return {TweenChannel::Kind::MaterialColor, 0, colorName}; }
    Shared<TweenProperty> Copy() const override { return std::make_shared<MaterialColorProperty>(*this); }

private:
    std::string colorName;
    Shared<Material> material;
};
