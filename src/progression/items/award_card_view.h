#pragma once

#include "platform/scripting.h"

class ItemBase;
class Renderer;
class Sprite;
class TextFit;
class TextMesh;
class Texture;

/// The face of the card on which a won item is presented.
class AwardCardView : public Script {
public:
    void Describe(Schema& schema) override;

    /// The item's picture, number and name.
    void Show(const ItemBase& item);
    void ShowIcon(const Sprite& icon);
    void ShowSpecialLook(Color highlight, Color accent);

private:
    Ref<TextMesh> labelText;
    Ref<TextFit> nameText;
    Ref<Renderer> picture;
    Ref<Renderer> secondPicture;
    Ref<Renderer> iconStrip;
    Ref<Renderer> specialLook;
    Shared<Texture> specialLookTexture;
};
