/*
 * Edits a copy of one stage's mission flags and writes nothing to the preferences itself. Open
 * loads the copy and activates the object, the toggles change it, and Apply hands it to the
 * listeners of OnApplied. Cancel just closes, which drops the edits.
 */
#include "online/tools/stage_flags_editor.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"

VELTRANE_COMPONENT(StageFlagsEditor);

namespace {

const char* GetLabel(int stage, int mission) {
    constexpr int unusualStage = 5;
    constexpr std::array usual = {"Collect stars", "Destroy enemies", "The stage's own goal", "Take no damage"};
    constexpr std::array unusual = {"Collect stars", "Destroy most enemies"};
    // Stage 5 replaces only the first labels: mission 1 there reads "Destroy most enemies", while
    // mission 2 falls back to "The stage's own goal".
    return stage == unusualStage && mission < std::ssize(unusual) ? unusual[mission] : usual[mission];
}

}  // namespace

StageFlagsEditor::Flags StageFlagsEditor::ReadFlags(int stage, int difficulty, PlayMode mode) {
    Flags flags;
    for (int mission = 0; mission < std::ssize(flags); ++mission) {
        // Exactly 1 counts as done; any other stored number reads as not done.
        flags[mission] = PrefsStore::GetInt(PrefKeys::Mission(mode, stage, mission, difficulty)) == 1;
    }
    return flags;
}

void StageFlagsEditor::Open(int newStage, int newDifficulty, PlayMode newMode) {
    stage = newStage;
    difficulty = newDifficulty;
    mode = newMode;
    toggles = ReadFlags(stage, difficulty, mode);
    GetGameObject().SetActive(true);
}

void StageFlagsEditor::Apply() {
    // Listeners run while the popup is still active, and it closes after they return.
    OnApplied.Raise(stage, difficulty, mode, toggles);
    GetGameObject().SetActive(false);
}

void StageFlagsEditor::OnGUI() {
    Gui::Panel(Rect(0, 0, Screen::GetWidth(), Screen::GetHeight()), [&] {
        // Difficulties count from 0 inside and from 1 on the screen.
        Gui::Label(Text::Format("{}, difficulty {}", PrefKeys::ModeKey(mode, stage), difficulty + 1));
        for (int mission = 0; mission < std::ssize(toggles); ++mission) {
            Gui::Toggle(GetLabel(stage, mission), toggles[mission]);
        }
        Gui::Row([&] {
            if (Gui::Button("OK")) Apply();
            if (Gui::Button("Cancel")) Cancel();
        });
    });
}
