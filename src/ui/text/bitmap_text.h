#pragma once

#include "platform/scripting.h"
#include "platform/text/text_mesh.h"

class BitmapFont;
class Mesh;
struct BitmapGlyph;

enum class TextCase { Unchanged = 0, Lower = 1, Upper = 2 };

/// Writes a text into its object's MeshRenderer, a quad for each character. A question mark breaks the line.
/// On an object with a TextMesh it passes the text on instead, and keeps the material's overlay in scale.
class BitmapText : public Script {
public:
    static constexpr std::string_view overlayProperty = "overlayTexture";

    void Describe(Schema& schema) override;

    const std::string& GetText() const { return text ? *text : initialText; }
    void SetText(const std::string& value);
    void Rebuild();
    /// In world space, for an object that is neither turned nor scaled.
    Vector3 GetCenter() const { return GetTransform().GetPosition() + centerOffset; }

protected:
    void Start() override;

private:
    struct Layout;

    void AddGlyph(Layout& layout, const BitmapGlyph& glyph) const;
    void AlignLine(Layout& layout) const;
    Vector3 GetAnchorOffset(const Layout& layout) const;

    std::string initialText;
    Ref<BitmapFont> font;
    TextCase caseMode = TextCase::Unchanged;
    /// The size of the whole atlas in world units.
    float characterScale = 10;
    /// From one line to the next, in world units.
    float lineSpacing = 0;
    /// As a fraction of the atlas's width.
    float letterSpacing = 0;
    float spaceScale = 1;
    /// With several lines it only places them vertically, and the alignment does the rest.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;

    std::optional<std::string> text;
    Vector3 centerOffset;
};
