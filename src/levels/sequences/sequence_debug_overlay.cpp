/*
 * Fills the top third of the screen with a button for each cutscene, and puts the difficulty
 * buttons and a status line beneath. Presses go to SequencePlayer and GameState, and the
 * difficulty decides which entry plays. OnGUI needs SequencePlayer::Instance to be set.
 */
#include "levels/sequences/sequence_debug_overlay.h"

#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "levels/sequences/sequence_player.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"

VELTRANE_COMPONENT(SequenceDebugOverlay);

namespace {

constexpr int columns = 5;
constexpr int difficultyButtons = 3;
constexpr float rowHeight = 30;

// Gives the name, then a line for each difficulty with its number and caption key.
std::string DescribeSequence(const SequenceData& sequence) {
    std::string text = sequence.GetName();
    for (int index = 0; index < sequence.entries.Count(); ++index) {
        text += Text::Format("\n{} {}", index, sequence.entries[index].captionKey);
    }
    return text;
}

}  // namespace

void SequenceDebugOverlay::Update() {
    if (Input::GetKey(KeyCode::Space)) Time::SetTimeScale(0.1f);
    // Goes back to 1, whatever the scale was before the key was pressed.
    if (Input::GetKeyUp(KeyCode::Space)) Time::SetTimeScale(1);
}

void SequenceDebugOverlay::OnGUI() {
    const List<Ref<SequenceData>>& sequences = SequencePlayer::Instance->GetSequences();
    const Vector2 grid(Screen::GetSize().x, Screen::GetSize().y / 3);
    const float width = grid.x / columns;
    // Rounds the rows up: 11 cutscenes give 15 / 5 = 3. An empty list gives 0, which max turns
    // into 1 to avoid a division by zero.
    const float height = grid.y / static_cast<float>(std::max(1, (sequences.Count() + columns - 1) / columns));
    for (int index = 0; index < sequences.Count(); ++index) {
        // Index 7 lands in column 2 of row 1, both counted from 0.
        const Rect place{width * static_cast<float>(index % columns), height * static_cast<float>(index / columns),
                         width, height};
        if (Gui::Button(place, DescribeSequence(*sequences[index]))) SequencePlayer::Instance->PlaySequence(index);
    }
    for (int difficulty = 0; difficulty < difficultyButtons; ++difficulty) {
        const Rect place{width * static_cast<float>(difficulty), grid.y, width, rowHeight};
        if (Gui::Button(place, Text::Format("Difficulty {}", difficulty))) GameState::SetLevelSetting(difficulty);
    }
    Gui::Label({0, grid.y + rowHeight, grid.x, rowHeight},
               Text::Format("{}, difficulty {}", Localization::Get(Localization::languageNameKey),
                            GameState::GetLevelSetting()));
}
