#pragma once

#include "platform/scripting.h"

class Renderer;
class TextMesh;
class Texture;
class TouchControlBase;

/// One row of a ranking or a list of friends. A row may lack any of its parts.
class ListRowView : public Script {
public:
    void Describe(Schema& schema) override;

    /// The badge is the rank. Lists alternate between colours 0 and 1.
    void Setup(int badge, const std::string& name, int value, int colorIndex, const std::string& recordId);
    void SetupWithCount(int badge, const std::string& name, int value, int colorIndex, int pendingCount,
                        const std::string& recordId);
    void SetBlank();

    void SetBackgroundVisible(bool visible);
    Shared<Texture> GetIcon() const;
    void SetIcon(Shared<Texture> texture);
    bool IsMarkerActive() const;
    void SetMarkerActive(bool active);
    /// An index past the end of the colours changes nothing.
    void SetColorIndex(int index);

    // The name.
    std::string GetText() const;
    void SetText(const std::string& text);
    void SetTitle(const std::string& text) { SetText(text); }
    Color GetNameColor() const;
    void SetNameColor(Color color);

    std::string GetValueText() const;
    /// Null when the row has no value text.
    Ref<Transform> GetValueTransform() const;
    void SetValueText(const std::string& text);
    /// As "000 012 345"; a negative number hides the text.
    void SetValueNumber(int value);
    Color GetValueColor() const;
    void SetValueColor(Color color);

    std::string GetBadgeText() const;
    void SetBadgeText(const std::string& text);
    /// A negative number hides the text.
    void SetBadge(int badge);

    /// The stars that wait to be claimed. This hides the claim control until RefreshToggle.
    void SetCount(int pendingCount);
    bool HasCount() const { return count > 0; }
    /// Shows the claim control when there is something to claim.
    void RefreshToggle();
    /// Pays the count out as stars.
    void Claim();

    /// The tag is the list's own number for the row.
    void SetIdAndTag(const std::string& recordId, int rowTag);
    const std::string& GetRecordId() const { return recordKey; }
    int GetTag() const { return tag; }

    Vector3 GetLocalPosition() const { return GetTransform().GetLocalPosition(); }
    void SetLocalPosition(Vector3 position) { GetTransform().SetLocalPosition(position); }
    void SetParent(Ref<Transform> parent) { GetTransform().SetParent(parent); }

    Ref<TouchControlBase> claimControl;

private:
    List<Color> colors;
    Ref<Renderer> icon;
    Ref<GameObject> marker;
    Ref<Renderer> firstTint;
    Ref<Renderer> secondTint;
    Ref<Renderer> background;
    Ref<TextMesh> nameText, valueText, badgeText, countText;

    std::string recordKey;
    int count = 0;
    int tag = 0;
};
