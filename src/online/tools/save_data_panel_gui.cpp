/*
 * Draws the SaveDataPanel's three pages in immediate mode, with the page field choosing which one
 * appears. The values shown are read again in each pass, mostly from the preferences, and the
 * buttons call the editing methods directly, so a change shows up in the next pass without any
 * refresh. Uploading shares the last page with items and cards.
 */
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/tools/save_data_panel.h"
#include "platform/core/enum_names.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"

namespace {

constexpr float gap = 16;
constexpr float stageNameWidth = 70;
constexpr Vector2 stateButtonSize{100, 0};

}  // namespace

void SaveDataPanel::OnGUI() {
    // The list is empty until Start has filled it, and DrawBelongings indexes it unchecked. While
    // the popup is open it has the whole screen to itself.
    if (items.empty() || stageEditor->IsOpen()) return;
    Gui::Panel(Rect(0, 0, Screen::GetWidth(), Screen::GetHeight()), [&] {
        Gui::Row([&] {
            if (Gui::Button("Stages")) ShowPage1();
            if (Gui::Button("Upgrades")) ShowPage2();
            if (Gui::Button("Items and upload")) ShowPage3();
        });
        Gui::Space(gap);
        switch (page) {
            case Page::Stages: return DrawStages();
            case Page::Upgrades: return DrawUpgrades();
            case Page::Belongings: return DrawBelongings();
        }
    });
}

void SaveDataPanel::DrawStages() {
    Gui::Label("Numbers: missions done at each difficulty");
    for (const Stage stage : ListStages()) Gui::Row([&] { DrawStage(stage); });
    if (Gui::Button("Reset stages")) ResetStages();
}

void SaveDataPanel::DrawStage(Stage stage) {
    const auto [mode, number] = stage;
    const auto state = static_cast<StageState>(PrefsStore::GetInt(PrefKeys::StageState(mode, number)));
    // The label is the key of the mode and stage, as the preferences know them, not a translated
    // name.
    Gui::Label(PrefKeys::ModeKey(mode, number), stageNameWidth);
    if (Gui::Button(std::string(NameOfEnum(state)), stateButtonSize)) CycleStageState(number, mode);
    for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty) {
        // Counts the flags that are set, so a button reading 2 means two missions done at that
        // difficulty.
        const auto done = std::ranges::count(StageFlagsEditor::ReadFlags(number, difficulty, mode), true);
        // Opening the popup hides this panel from the next pass on, until the popup is applied or
        // cancelled.
        if (Gui::Button(std::to_string(done))) EditStageFlags(number, difficulty, mode);
    }
    if (Gui::Button("None")) ClearStageFlags(number, mode);
    if (Gui::Button("All")) FillStageFlags(number, mode);
}

void SaveDataPanel::DrawUpgrades() {
    // Indexed by the value of UpgradeKind, so the order must follow that enum and a new kind needs
    // a name here.
    constexpr std::array names = {"Hull", "Main gun", "Second gun", "Magnet", "Side weapon", "Beam", "Shield", "Blast"};
    for (const UpgradeKind kind : allUpgradeKinds) {
        const int index = static_cast<int>(kind);
        // The slider works on a local copy. An upgrade with no stored level shows as not owned,
        // which is also the slider's lowest position.
        int level = PrefsStore::GetScrambledInt(PrefKeys::UpgradeLevel(index), upgradeNotOwned);
        if (Gui::Slider(names[index], level, upgradeNotOwned, GetUpgradeCap(kind))) OnUpgradeSlider(kind, level);
    }
    if (Gui::Button("Reset upgrades")) ResetUpgrades();
}

void SaveDataPanel::DrawBelongings() {
    // NextItem moves only the index, so this reference stays valid through the row of buttons
    // below.
    const ItemRecord& item = items[itemIndex];
    // The number is padded to two digits, so item 7 reads 07.
    Gui::Label(Text::Format("{:02}  {}: {}", item.number, Localization::Get(item.nameKey), GetItemCount()));
    Gui::Row([&] {
        if (Gui::Button("Next item")) NextItem();
        if (Gui::Button("More")) IncreaseItem();
        if (Gui::Button("Fewer")) DecreaseItem();
        if (Gui::Button("Reset items")) ResetItems();
    });
    Gui::Space(gap);
    // The translation key is built from the number, so card 3 looks up cards.name3.
    const std::string cardName = Localization::Get(Text::Format("cards.name{}", cardNumber));
    Gui::Label(Text::Format("{:02}  {}: {}", cardNumber, cardName, GetCardLevel()));
    Gui::Row([&] {
        if (Gui::Button("Next card")) NextCard();
        if (Gui::Button("More")) IncreaseCard();
        if (Gui::Button("Fewer")) DecreaseCard();
        if (Gui::Button("Reset cards")) ResetCards();
    });
    Gui::Space(gap);
    DrawUpload();
}

void SaveDataPanel::DrawUpload() {
    Gui::Label(Text::Format("Stars to add: {}", starAmount));
    Gui::Row([&] {
        if (Gui::Button("More")) AddStarAmount();
        if (Gui::Button("Reset stars")) ResetStarAmount();
    });
    Gui::Space(gap);
    // Edits the member itself, so the buttons below use whatever has been typed so far.
    Gui::InputField("Player's code", uploadCode);
    Gui::Row([&] {
        if (Gui::Button("Upload")) SendUpload();
        if (Gui::Button("Query")) QueryCode();
    });
    // Also carries the outcome of a request, once its callback has replaced the waiting text.
    Gui::Label("Status: " + status);
}
