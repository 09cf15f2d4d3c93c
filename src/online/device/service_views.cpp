/*
 * Supplies the achievement and leaderboard views with the game's texts, and the alerts with their
 * look. Install hands over functions instead of finished values, so language, fonts and sprites
 * are looked up when these are called. Both functions also work without a Localization: the texts
 * are then the defaults, and the look gets no fonts.
 */
#include "online/device/service_views.h"

#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/utilities/text_util.h"
#include "platform/assets/resources.h"
#include "platform/graphics/sprite.h"
#include "platform/services/alert_view.h"
#include "platform/services/game_services_plugin.h"
#include "progression/achievement_tracker.h"

namespace {

using Games = GameServicesPlugin;

// The colours of the game's kit of screens.
constexpr Color shade{0.016f, 0.031f, 0.078f, 0.78f};
constexpr Color text{0.945f, 0.961f, 0.98f, 1};
constexpr Color caption{0.576f, 0.655f, 0.812f, 1};
constexpr Color gold{1, 0.788f, 0.157f, 1};
constexpr Color mainButton{0.071f, 0.71f, 0.91f, 1};
constexpr Color otherButton{0.208f, 0.322f, 0.561f, 1};
constexpr Color pressedButton{0.29f, 0.435f, 0.722f, 1};
constexpr Color row{0.173f, 0.22f, 0.333f, 0.6f};
constexpr Color markedRow{0.071f, 0.71f, 0.91f, 0.35f};

std::string CardName(int card) { return Localization::Get(Text::Format("cards.name{}", card)); }
std::string HardestDifficultyName() {
    // The text keys count difficulties from 1, so the count itself names the last one.
    return Localization::Get(Text::Format("map.difficulty{}", GameState::difficultyCount));
}

// The kind picks the texts: "sweep" reads "achievement.sweep.title" and "achievement.sweep.text".
// The title can use only the first argument, the text both.
Games::Achievement Describe(int number, std::string_view kind, std::string first = "", std::string second = "") {
    const std::string key = Text::Format("achievement.{}", kind);
    return {AchievementTracker::GetAchievementId(number), Text::Format(Localization::Get(key + ".title"), first),
            Text::Format(Localization::Get(key + ".text"), first, second)};
}

/// The number that winning every stage with this card earns.
int CardAchievement(int card) {
    // The first card has a number of its own; for the others, card 4 gives campaignWithCard + 4.
    return card == 1 ? Achievement::campaignWithFirstCard : Achievement::campaignWithCard + card;
}

/// What any player may earn soon comes first, the long campaigns last.
List<Games::Achievement> ListAchievements() {
    List<Games::Achievement> all{
        Describe(Achievement::eventPlayed, "event"),
        Describe(Achievement::rewardClaimed, "reward"),
        Describe(Achievement::killedAgain, "foe"),
        Describe(Achievement::stageSweptClean, "sweep", std::to_string(Achievement::stageToSweep)),
        Describe(Achievement::allCards, "cards"),
        Describe(Achievement::allItems, "items"),
    };
    // The constant counts from 0 and the text keys from 1, hence the added 1.
    const std::string difficulty =
        Localization::Get(Text::Format("map.difficulty{}", Achievement::missionDifficulty + 1));
    for (int stage = 1; stage <= GameState::stageCount; ++stage)
        all.push_back(Describe(Achievement::stageMissions + stage, "stage", std::to_string(stage), difficulty));
    for (int card = 1; card <= Achievement::lastRewardedCard; ++card) {
        // A card number without a name in the texts is a gap, and gets no row.
        const bool exists = Localization::HasKey(Text::Format("cards.name{}", card));
        // The hardest campaign is one of these numbers too. It is left out here because it is
        // added last, with a text of its own.
        if (exists && CardAchievement(card) != Achievement::hardestCampaign)
            all.push_back(Describe(CardAchievement(card), "card", CardName(card)));
    }
    // Undoes the sum in CardAchievement to find the card, so its name follows the constants. This
    // works for any card but the first, whose number is not made by that sum.
    const int hardestCard = Achievement::hardestCampaign - Achievement::campaignWithCard;
    all.push_back(Describe(Achievement::hardestCampaign, "hardest", HardestDifficultyName(), CardName(hardestCard)));
    return all;
}

// Finds the stage by building each stage's id and comparing, so the form of the ids is known only
// to LeaderboardIds. An unknown id is returned as it is, so that its board still has a name.
std::string NameLeaderboard(const std::string& id) {
    if (id == LeaderboardIds::totalScore) return Localization::Get("services.totalScore");
    for (int stage = 1; stage <= GameState::stageCount; ++stage) {
        if (id == LeaderboardIds::Stage(stage)) return Text::Format(Localization::Get("services.stageScore"), stage);
    }
    return id;
}

Games::ViewTexts GetTexts() {
    return {.achievementsTitle = Localization::Get("friends.achievements"),
            .leaderboardsTitle = Localization::Get("friends.leaderboard"),
            .empty = Localization::Get("services.empty"),
            .close = Localization::Get("ui.ok"),
            .achievements = ListAchievements(),
            .nameLeaderboard = &NameLeaderboard,
            .formatScore = &TextUtil::FormatScore};
}

/// The fonts of the player's language, as the game's own texts take them.
void ChooseFonts(AlertLook& look) {
    const Localization& localization = Localization::GetInstance();
    // The reference fonts come first and remain wherever the language has no row, or its row lacks
    // that font.
    look.bodyFont = localization.GetFirstReferenceFont();
    look.titleFont = localization.GetSecondReferenceFont();
    const LanguageFontRow* fonts = localization.FindFontRow(Localization::GetLanguage());
    if (fonts && fonts->firstFont) look.bodyFont = fonts->firstFont;
    if (fonts && fonts->secondFont) look.titleFont = fonts->secondFont;
}

// Pressed buttons and rows share one sprite and differ only in their tints.
AlertLook GetLook() {
    AlertLook look{.panel = Resources::Load<Sprite>("ui/frame"),
                   .button = Resources::Load<Sprite>("ui/button_plate"),
                   .pressedButton = Resources::Load<Sprite>("ui/plate"),
                   .row = Resources::Load<Sprite>("ui/plate"),
                   .shade = shade,
                   .panelTint = Color::white,
                   .title = text,
                   .message = text,
                   .detail = caption,
                   .trail = gold,
                   .mainButton = mainButton,
                   .otherButton = otherButton,
                   .pressedButtonTint = pressedButton,
                   .buttonText = Color::white,
                   .rowTint = row,
                   .markedRowTint = markedRow};
    // The fonts need the Localization instance, so without one they keep the defaults of
    // AlertLook.
    if (Localization::Exists()) ChooseFonts(look);
    return look;
}

}  // namespace

void ServiceViews::Install() {
    AlertView::SetLookSource(&GetLook);
    // Checked at each call and not once here, so Install may run before the Localization exists.
    Games::viewTexts = [] { return Localization::Exists() ? GetTexts() : Games::ViewTexts(); };
}
