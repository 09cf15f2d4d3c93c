#pragma once

#include "platform/graphics/renderer.h"
#include "platform/text/font.h"

/// The point of a text's box that lies at its object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

/// Lines of text in the object's xy plane, read from -z. An em is fontSize x characterSize / 10 units.
/// `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=red>` colours what comes before the next `</color>`.
class TextMesh : public Renderer {
public:
    TextMesh();
    ~TextMesh() override;

    void Describe(Schema& schema) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Never null.
    const Shared<Font>& GetFont() const { return font ? font : Font::GetBuiltin(); }
    void SetFont(Shared<Font> value) { font = std::move(value); }

    /// The box of the lines in the object's own space.
    Bounds GetLocalBounds() const;
    Bounds GetBounds() const override;
    void AppendDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

    /// Its alpha also fades what tags have coloured.
    Color color;
    /// 0 takes the font's.
    int fontSize = 0;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// How the lines stand to each other; unset follows the anchor.
    std::optional<TextAlignment> alignment;
    bool richText = true;

protected:
    const Shared<Material>& GetDefaultMaterial() const override { return GetFont()->GetMaterial(); }

private:
    struct Cache;

    Cache& GetLayout() const;
    float GetEmSize() const;
    /// Where the top left corner of a box of this size goes.
    Vector2 GetCorner(Vector2 size) const;

    std::string text;
    Shared<Font> font;
    mutable std::unique_ptr<Cache> cache;
};
