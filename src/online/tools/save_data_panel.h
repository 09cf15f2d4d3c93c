#pragma once

#include "online/tools/stage_flags_editor.h"
#include "progression/upgrades/upgrade_kind.h"

struct ItemRecord {
    std::string prefsKey;
    int number = 0;
    int maximum = 0;
    std::string nameKey;
};

/// Support's tool. It composes a saved game in the preferences of the device that it runs on, and uploads that under a
/// player's device code for ServerSaveSync to fetch. It overwrites the saved game, so run it on a profile of its own.
class SaveDataPanel : public Script {
public:
    void Describe(Schema& schema) override;

    void ShowPage1() { page = Page::Stages; }
    void ShowPage2() { page = Page::Upgrades; }
    void ShowPage3() { page = Page::Belongings; }

    /// Locked, unlocked, finished, and round again.
    static void CycleStageState(int stage, PlayMode mode);
    static void ClearStageFlags(int stage, PlayMode mode);
    static void FillStageFlags(int stage, PlayMode mode);
    void EditStageFlags(int stage, int difficulty, PlayMode mode) { stageEditor->Open(stage, difficulty, mode); }
    static void ResetStages();

    static void OnUpgradeSlider(UpgradeKind kind, int level);
    static void ResetUpgrades();

    void NextItem() { itemIndex = (itemIndex + 1) % items.Count(); }
    void IncreaseItem();
    void DecreaseItem();
    void ResetItems();

    // A card's level is the number of its pieces.
    void NextCard() { cardNumber = cardNumber % SaveRegistry::cardCount + 1; }
    void IncreaseCard();
    void DecreaseCard();
    static void ResetCards();

    void AddStarAmount();
    void ResetStarAmount() { starAmount = 0; }

    void SendUpload();
    /// Shows what the server has to say about the code.
    void QueryCode();
    const std::string& GetStatus() const { return status; }

    void OnGUI() override;

    std::string uploadCode;

protected:
    void Start() override;
    void Update() override;

private:
    enum class Page { Stages, Upgrades, Belongings };
    enum class StageState { Locked = 0, Unlocked = 1, Finished = 2 };

    struct Stage {
        PlayMode mode;
        int number;
    };

    static List<Stage> ListStages();
    void ApplyStageFlags(int stage, int difficulty, PlayMode mode, const StageFlagsEditor::Flags& done);
    int GetItemCount() const;
    int GetCardLevel() const;
    void SetCardLevel(int level);

    bool CheckCode();
    ServerJson::TextTable GatherValues() const;
    void OnUploadResult(bool succeeded, const std::string& reply);
    void OnQueryResult(bool succeeded, const std::string& reply);
    void ResetWorkspace();

    void DrawStages();
    void DrawStage(Stage stage);
    static void DrawUpgrades();
    void DrawBelongings();
    void DrawUpload();

    Ref<StageFlagsEditor> stageEditor;
    /// The prefab that defines the items.
    Ref<GameObject> itemStore;

    List<ItemRecord> items;
    Page page = Page::Stages;
    int itemIndex = 0;
    int cardNumber = 1;
    int starAmount = 0;
    std::string status;
};
