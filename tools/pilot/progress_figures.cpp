/*
 * Reads a player's saved numbers into a map, turns the map into a line of text and back, and
 * judges whether one save can follow another. FindFaultBetween first lets a fresh start pass, then
 * looks for figures that fell, then for lost card pieces, and last weighs the stars that went out
 * against what came in. A name that a map lacks counts as 0 throughout, so a figure is judged only
 * when the reading and the judging spell its name alike.
 */
#include "pilot/progress_figures.h"

#include <charconv>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/core/text.h"
#include "progression/upgrades/upgrade_kind.h"

namespace {

// Items, cards and stages are numbered from 1, stocks from 0, and the loops below follow that.
constexpr int itemCount = 30;
constexpr int cardCount = 9;
constexpr int stageCount = 8;
constexpr int stockCount = 3;
constexpr int firstUpgradePhase = 1;

// Kind 0 gives "U0.level" and "U0.running"; IsGuidedPurchase spells the second out by hand, so the
// two must change together.
std::string UpgradeFigure(int kind, std::string_view what) { return Text::Format("U{}.{}", kind, what); }

long long Get(const ProgressFigures& figures, const std::string& name) {
    const auto found = figures.find(name);
    return found == figures.end() ? 0 : found->second;
}

/// What only ever grows, short of a reset of the whole game.
List<std::string> GetLastingFigures() {
    // Stars, energy and stocks are left out because they get used up. The earned total is left out
    // as well: stars given for a stock or for energy leave the balance without being added to the
    // spent ones.
    List<std::string> names{"spent", "playCount"};
    for (int kind = 0; kind < upgradeKindCount; ++kind) names.push_back(UpgradeFigure(kind, "level"));
    for (int stage = 1; stage <= stageCount; ++stage) names.push_back(Text::Format("stage{}", stage));
    for (int item = 1; item <= itemCount; ++item) names.push_back(PrefKeys::Item(item));
    return names;
}

}  // namespace

bool IsFreshStart(const ProgressFigures& after) {
    if (Get(after, "earned") != 0 || Get(after, "playCount") != 0) return false;
    // Compared with the starting level and not with 0, because that is what ReadProgressFigures
    // yields for a level that was never saved.
    return std::ranges::all_of(allUpgradeKinds, [&](UpgradeKind kind) {
        return Get(after, UpgradeFigure(static_cast<int>(kind), "level")) == GetStartingLevel(kind);
    });
}

namespace {

/// While the phase guides a new player to the first upgrade, that costs at most the balance, which may be nothing.
bool IsGuidedPurchase(const ProgressFigures& before, const ProgressFigures& after) {
    // The phase is taken from the earlier save, the state in which the purchase was made. Only
    // kind 0 counts.
    return Get(before, "phase") == firstUpgradePhase && Get(after, "U0.running") > Get(before, "U0.running");
}

// A timer that goes from 0 to 1 while the level stays at 2 is a start; one that goes from 1 to 0
// while the level goes from 2 to 3 is a finish. The flag is only raised here, so the caller has to
// clear it first.
bool AnyUpgradeStarted(const ProgressFigures& before, const ProgressFigures& after, bool& finishedOne) {
    bool started = false;
    for (int kind = 0; kind < upgradeKindCount; ++kind) {
        const std::string running = UpgradeFigure(kind, "running");
        const std::string level = UpgradeFigure(kind, "level");
        if (Get(after, running) > Get(before, running) && Get(after, level) == Get(before, level)) started = true;
        if (Get(after, running) < Get(before, running) && Get(after, level) > Get(before, level)) finishedOne = true;
    }
    return started;
}

// One gain is enough, and its size is not weighed against the stars that were paid.
bool AnyStockOrEnergyGained(const ProgressFigures& before, const ProgressFigures& after) {
    for (int stock = 0; stock < stockCount; ++stock) {
        if (Get(after, Text::Format("stock{}", stock)) > Get(before, Text::Format("stock{}", stock))) return true;
    }
    return Get(after, "energy") > Get(before, "energy");
}

std::string FindLostPieces(const ProgressFigures& before, const ProgressFigures& after) {
    for (int card = 1; card <= cardCount; ++card) {
        const std::string name = Text::Format("card{}", card);
        // Pieces are bits, so comparing the numbers would miss a loss: from 5 (101) to 6 (110) the
        // value grows, yet 5 & ~6 leaves 1, the piece that is gone.
        if ((Get(before, name) & ~Get(after, name)) != 0) return name + " lost pieces";
    }
    return {};
}

}  // namespace

ProgressFigures ReadProgressFigures() {
    ProgressFigures figures;
    const int stars = PrefsStore::GetScrambledInt(PrefKeys::stars);
    const int spent = PrefsStore::GetInt(PrefKeys::starsSpent);
    figures["stars"] = stars;
    figures["spent"] = spent;
    // Spending moves stars from one term to the other and leaves the sum alone: 500 + 0 becomes
    // 200 + 300. Widened before adding, so that two large ints cannot overflow.
    figures["earned"] = static_cast<long long>(stars) + spent;
    figures["playCount"] = PrefsStore::GetInt(PrefKeys::playCount);
    figures["energy"] = PrefsStore::GetScrambledInt(PrefKeys::energyCount);
    figures["phase"] = PrefsStore::GetInt(PrefKeys::phase);
    for (const UpgradeKind kind : allUpgradeKinds) {
        const int number = static_cast<int>(kind);
        // The timer is stored under the upgrade's name, while the level is stored under its
        // number.
        const std::string name = PrefKeys::UpgradeName(number);
        figures[UpgradeFigure(number, "level")] =
            PrefsStore::GetScrambledInt(PrefKeys::UpgradeLevel(number), GetStartingLevel(kind));
        figures[UpgradeFigure(number, "running")] = PrefsStore::GetScrambledInt(PrefKeys::TimerRunning(name));
    }
    for (int stock = 0; stock < stockCount; ++stock) {
        figures[Text::Format("stock{}", stock)] = PrefsStore::GetScrambledInt(PrefKeys::Stock(stock));
    }
    for (int item = 1; item <= itemCount; ++item) {
        figures[PrefKeys::Item(item)] = PrefsStore::GetScrambledInt(PrefKeys::Item(item));
    }
    for (int card = 1; card <= cardCount; ++card) {
        figures[PrefKeys::Card(card)] = PrefsStore::GetScrambledInt(PrefKeys::CardPieces(card));
    }
    for (int stage = 1; stage <= stageCount; ++stage) {
        figures[Text::Format("stage{}", stage)] = PrefsStore::GetInt(PrefKeys::StageState(PlayMode::Campaign, stage));
    }
    return figures;
}

std::string FormatFigures(const ProgressFigures& figures) {
    List<std::string> words;
    for (const auto& [name, value] : figures) words.push_back(Text::Format("{}={}", name, value));
    return Text::Join(words, " ");
}

std::optional<ProgressFigures> ParseFigures(std::string_view line) {
    ProgressFigures figures;
    for (const std::string& word : Text::Split(line, " ")) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) continue;
        long long value = 0;
        const char* const end = word.data() + word.size();
        // Reading stops at the first character that does not belong to a number, so "12x" ends
        // short of the word and the whole line is refused.
        if (std::from_chars(word.data() + equals + 1, end, value).ptr != end) return std::nullopt;
        figures[word.substr(0, equals)] = value;
    }
    // ReadProgressFigures always sets this one, so a line without it, such as an empty one, holds
    // no figures.
    if (!figures.contains("earned")) return std::nullopt;
    return figures;
}

std::string FindFaultBetween(const ProgressFigures& before, const ProgressFigures& after) {
    // Has to come first, since starting anew lowers figures that the checks below would report as
    // lost.
    if (IsFreshStart(after)) return {};
    for (const std::string& name : GetLastingFigures()) {
        if (Get(after, name) < Get(before, name)) {
            return Text::Format("{} went back from {} to {}", name, Get(before, name), Get(after, name));
        }
    }
    if (std::string lost = FindLostPieces(before, after); !lost.empty()) return lost;

    // Not negative here, because the loop above has already returned if the spent stars fell.
    const long long spent = Get(after, "spent") - Get(before, "spent");
    const long long earned = Get(after, "earned") - Get(before, "earned");
    bool finishedOne = false;
    const bool started = AnyUpgradeStarted(before, after, finishedOne);
    if (started && spent == 0 && !IsGuidedPurchase(before, after)) return "an upgrade began, but no stars were spent";
    // Paying is accepted for an upgrade that began and also for a running one that reached its
    // next level.
    if (spent > 0 && !started && !finishedOne) return Text::Format("{} stars were spent on no upgrade", spent);
    // Both grow alike only when the balance stood still: 500 stars with 0 spent turning into 500
    // with 300 spent gives 300 and 300.
    if (spent > 0 && earned == spent) return Text::Format("{} stars were counted as spent, but kept", spent);
    // From 500 stars to 400 with nothing more spent gives -100, which passes only if a stock or
    // the energy rose.
    if (earned < 0 && !AnyStockOrEnergyGained(before, after)) {
        return Text::Format("{} stars were lost, and nothing was bought with them", -earned);
    }
    return {};
}
