#include "kills/kill_rounds.h"

#include <fstream>
#include <iterator>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/saved_value_check.h"
#include "kills/child_process.h"
#include "pilot/game_state.h"
#include "pilot/progress_figures.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/math/random.h"
#include "platform/services/local/json_file.h"
#include "platform/storage/pref_database.h"
#include "platform/storage/profile.h"
#include "progression/upgrades/upgrade_kind.h"

namespace fs = std::filesystem;

namespace {

/// Game seconds, far more than any run lasts before its kill.
constexpr int playSeconds = 3000;
constexpr float shortestSeconds = 0.005f;
constexpr float startingSeconds = 0.3f;
/// Real seconds for a run that is not killed: the first one and each restart.
constexpr double patientSeconds = 120;
constexpr int attemptsPerKill = 3;
constexpr int valuesPerMerge = 3;
constexpr int itemCount = 30;
constexpr long long firstItemCount = 1;
constexpr int cardCount = 9;
constexpr int piecesPerCard = 5;
constexpr int stageCount = 8;
/// Each round starts a new player with this chance, so that one run of kills sees several.
constexpr int roundsPerPlayer = 12;
/// A player is prepared with five million, and the shops cannot spend so much in the rounds of one player.
constexpr long long poorStars = 1000000;

/// A player some way into the game, with stars enough to buy everything.
/// A preference of the kills' own, which a run sets once its level's scene is open.
constexpr const char* inLevelKey = "kills.inLevel";

constexpr const char* preparation = R"(set scrambled started 1
set int phase 0
set int playCount 20
set scrambled stars 5000000
)";

/// From the map into the selected stage's level, as far as its power-up shop, where the run marks itself. The loading
/// screen waits for a tap only while it shows a hint.
constexpr const char* intoTheLevel =
    "wait screen UiManager\nwait seconds 1\ntap Play\n"
    "repeat 60 until screen PowerUpShopScreen\n"
    "  if tappable LoadingScreen/View/Launch\n    tap LoadingScreen/View/Launch\n  end\n  wait seconds 0.5\nend\n"
    "set int kills.inLevel 1\n";

/// What each run does after its launch, with {0} for a long time and {1} for the way into a level: most of them shop,
/// and the rest play.
constexpr const char* activities[] = {
    "monkey {0}\n",
    "wait tappable Shop\ntap Shop\nwait screen UpgradeShopScreen\nmonkey {0}\n",
    "wait tappable Shop\ntap Shop\nwait screen UpgradeShopScreen\ntap U0/Buy\ntap U1/Buy\nmonkey {0}\n",
    "{1}monkey 20\nfly seconds {0}\n",
    "{1}tap PowerUpShopScreen/View/Done\nfly seconds {0}\n",
};

struct JournalLine {
    std::string prefs;
    ProgressFigures figures;
};

constexpr std::string_view prefsWord = "prefs=";
/// How the pilot's log begins an error line.
constexpr std::string_view errorPrefix = "error: ";

List<JournalLine> ReadJournal(const fs::path& file) {
    List<JournalLine> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // "frame=N prefs=HASH FIGURES"; a kill may cut the last line short.
        const List<std::string> words = Text::Split(line, " ");
        if (words.Count() < 3 || !words[1].starts_with(prefsWord) || !in.good()) break;
        const std::optional<ProgressFigures> figures = ParseFigures(line.substr(line.find(' ', words[0].size() + 1)));
        if (!figures) break;
        lines.push_back({words[1].substr(prefsWord.size()), *figures});
    }
    return lines;
}

std::string TailOf(const fs::path& file) {
    std::ifstream in(file);
    List<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    constexpr int kept = 8;
    return Text::Join(List<std::string>(lines.begin() + std::max(0, lines.Count() - kept), lines.end()), "\n");
}

class KillRounds {
public:
    explicit KillRounds(const KillSettings& settings)
        : settings(settings), profile(settings.folder / "profile"), chance(settings.seed) {}

    KillTally Run() {
        fs::create_directories(settings.folder);
        for (int round = 0; tally.kills < settings.kills; ++round) {
            if (round >= settings.kills * attemptsPerKill)
                throw std::runtime_error("too few runs lasted until their kill");
            // A reset from the settings leaves nothing to buy, and only the first stage; play soon makes it look
            // like no fresh start, but the stars tell.
            const bool isPoor = round > 0 && saved["stars"] < poorStars;
            if (round == 0 || isPoor || IsFreshStart(saved) || chance.Next() % roundsPerPlayer == 0)
                Prepare(Name(round));
            PlayAndKill(round);
        }
        return tally;
    }

private:
    std::string Name(int round) const { return Text::Format("round-{:03}", round); }

    std::string ClockStep() {
        clock = clock.AddSeconds(chance.Range(60, 6 * 3600));
        return Text::Format("clock set \"{}\"\n", clock.ToString());
    }

    fs::path WriteScript(const std::string& name, const std::string& text) {
        const fs::path file = settings.folder / (name + ".pilot");
        std::ofstream(file) << text;
        return file;
    }

    std::vector<std::string> Arguments(const fs::path& script, const fs::path& journal = {}) {
        std::vector<std::string> arguments{"--profile=" + profile.string(), Text::Format("--seed={}", chance.Next()),
                                           script.string()};
        if (!journal.empty()) arguments.push_back("--journal=" + journal.string());
        return arguments;
    }

    /// A player who has finished the stages before a random one, with a ship that has grown with them.
    void Prepare(const std::string& name) {
        const int frontier = 1 + static_cast<int>(chance.Next() % stageCount);
        std::string text = preparation + SelectStage(frontier);
        for (int stage = 1; stage <= stageCount; ++stage) {
            const int state = stage < frontier ? 2 : stage == frontier ? 1 : 0;
            text += Text::Format("set int level{}.state {}\n", stage, state);
        }
        for (const UpgradeKind kind : {UpgradeKind::U0, UpgradeKind::U1}) {
            text += Text::Format("set scrambled U{}.level {}\n", static_cast<int>(kind),
                                 std::min(GetUpgradeCap(kind), 1 + 2 * frontier));
        }
        RunToTheEnd(name + "-prepare", text + Text::Format("launch\nwait scene stage{}\nwait seconds 2\n", frontier));
        saved = ReadSave(name + " after its preparation");
    }

    /// In the campaign: play may have left another mode chosen, whose levels are not the stages.
    static std::string SelectStage(int stage) { return Text::Format("set int mode 0\nset int level {}\n", stage); }

    /// The furthest stage that the map lets the player choose.
    int GetFrontier() const {
        int frontier = 1;
        for (int stage = 2; stage <= stageCount; ++stage) {
            if (saved.at(Text::Format("stage{}", stage)) > 0) frontier = stage;
        }
        return frontier;
    }

    /// Throws when the game does not start, or logs an error.
    void RunToTheEnd(const std::string& name, const std::string& text) {
        const fs::path log = settings.folder / (name + ".log");
        ChildProcess run(settings.pilot, Arguments(WriteScript(name, ClockStep() + text)), log);
        const std::optional<int> status = run.WaitFor(patientSeconds);
        if (status == 0) return;
        throw std::runtime_error(Text::Format("{} {}:\n{}", name, status ? "failed" : "did not end", TailOf(log)));
    }

    void PlayAndKill(int round) {
        const std::string name = Name(round);
        const bool merges = chance.Next() % 3 == 0;
        if (merges) PlantCloudValues();
        const char* const activity = activities[chance.Next() % std::size(activities)];
        const bool entersLevel = std::string_view(activity).starts_with("{1}");
        const fs::path journal = settings.folder / (name + ".journal");
        const fs::path log = settings.folder / (name + ".log");
        // Half the runs play the furthest stage open, and the rest one before it.
        const int frontier = GetFrontier();
        const int stage = chance.Next() % 2 == 0 ? frontier : 1 + static_cast<int>(chance.Next() % frontier);
        const fs::path script =
            WriteScript(name, ClockStep() + Text::Format("set int {} 0\n", inLevelKey) + SelectStage(stage) +
                                  "launch\n" + Text::Format(activity, playSeconds, intoTheLevel));

        // A third of the kills come while the game starts, when it reads, sets aside and backs up the save.
        // The way into a level takes a good part of the usual time, so a run that flies gets twice as long.
        const float playing = static_cast<float>(settings.longestSeconds) * (entersLevel ? 2 : 1);
        const float longest = chance.Next() % 3 == 0 ? startingSeconds : playing;
        const double delay = chance.Range(shortestSeconds, std::max(shortestSeconds, longest));
        ChildProcess run(settings.pilot, Arguments(script, journal), log);
        const std::optional<int> status = run.WaitFor(delay);
        if (status) {
            ++tally.unkilled;
        } else {
            run.Kill();
            run.Wait();
            ++tally.kills;
        }
        NoteErrors(name, log, script);
        StageTally& counts = tally.stages[stage - 1];
        const int purchasesBefore = tally.purchases;
        const int mergesBefore = tally.merges;
        Check(name, journal, merges, !status);
        counts.purchases += tally.purchases - purchasesBefore;
        counts.merges += tally.merges - mergesBefore;
        if (status) return;
        ++counts.kills;
        if (lastKilledFigures.at(inLevelKey) == 1) ++counts.inLevels;
    }

    void Check(const std::string& name, const fs::path& journalFile, bool merges, bool wasKilled) {
        const List<JournalLine> journal = ReadJournal(journalFile);
        const ProgressFigures before = saved;
        std::string savedPrefs;
        saved = ReadSave(name, &savedPrefs);
        lastKilledFigures = saved;

        // The first save of a run comes after its first frame, which may already have changed something.
        const ProgressFigures* previous = &before;
        for (const JournalLine& line : journal) {
            Note(name, "in play", FindFaultBetween(*previous, line.figures));
            if (line.figures.at("stars") < previous->at("stars")) ++tally.purchases;
            previous = &line.figures;
        }
        const bool isExact = !journal.empty() && journal.back().prefs == savedPrefs;
        if (wasKilled && !journal.empty()) ++(isExact ? tally.exact : tally.newer);
        Note(name, "after the kill", FindFaultBetween(*previous, saved));
        // A fresh start is a fair step in play, but after a kill it is far likelier to be a lost save.
        if (!isExact && IsFreshStart(saved) && !IsFreshStart(*previous))
            Note(name, "after the kill", "the save was lost");
        if (merges &&
            std::ranges::any_of(planted, [&](const auto& value) { return saved[value.first] >= value.second; }))
            ++tally.merges;
        planted.clear();

        try {
            RunToTheEnd(name + "-restart", "launch\nwait seconds 3\n");
        } catch (const std::runtime_error& error) {
            Note(name, "at the restart", error.what());
        }
        saved = ReadSave(name + " after its restart");
    }

    /// Every error that the game logged during play is a fault. What is let through is the pilot's own report of a
    /// step of the run's script that failed (a shop button that the guide hides), which ends the run before its kill
    /// and is no fault of the game's, also when the kill cut that report short as the last line of the log.
    void NoteErrors(const std::string& name, const fs::path& log, const fs::path& script) {
        const std::string failedStep = std::string(errorPrefix) + script.string() + ":";
        std::ifstream in(log);
        const List<std::string> lines = Text::Split(std::string(std::istreambuf_iterator<char>(in), {}), "\n");
        List<std::string> errors;
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string& line = lines[i];
            if (!line.starts_with(errorPrefix)) continue;
            const bool isCut = i + 1 == lines.Count();
            if (line.starts_with(failedStep) || (isCut && failedStep.starts_with(line))) {
                ++tally.failedSteps;
            } else {
                errors.push_back(line.substr(errorPrefix.size()));
            }
        }
        if (errors.empty()) return;
        const std::string more = errors.Count() > 1 ? Text::Format(" (and {} more)", errors.Count() - 1) : "";
        Note(name, "in play", Text::Format("the game logged an error: {}{}", errors[0], more));
    }

    void Note(const std::string& name, const char* when, const std::string& fault) {
        if (!fault.empty()) tally.faults.push_back(Text::Format("{} {}: {}", name, when, fault));
    }

    /// A value that the game would leave unused, or take from the backup, without a word when it has no copy there.
    std::string FindUnusableValue() const {
        const fs::path save = profile / "save.db";
        if (!fs::is_regular_file(save)) return "";
        try {
            for (const auto& [key, value] : PrefDatabase::Read(save).values) {
                if (!SavedValueCheck::IsUsable(key, value))
                    return Text::Format("the saved value of {} is unusable", key);
            }
        } catch (const std::runtime_error&) {
            // Opening the profile reports what is wrong with the file.
        }
        return "";
    }

    /// Opens the profile as the game does, and reports a save that could not be read.
    ProgressFigures ReadSave(const std::string& name, std::string* prefs = nullptr) {
        Note(name, "at the start", FindUnusableValue());
        const Profile::OpenResult opened = Profile::Open(profile);
        if (!opened.error.empty()) throw std::runtime_error(name + ": " + opened.error);
        Note(name, "at the start", Profile::Describe(opened.notice));
        ProgressFigures figures = ReadProgressFigures();
        figures[inLevelKey] = PrefsStore::GetInt(inLevelKey);
        if (prefs) *prefs = FormatHash(HashPreferences());
        Profile::Close();
        return figures;
    }

    /// Another device's progress, a little ahead of this one's, for the game to merge when it next starts.
    void PlantCloudValues() {
        Json values = Json::MakeObject();
        for (int i = 0; i < valuesPerMerge; ++i) {
            switch (chance.Next() % 3) {
                case 0: {
                    // Only what play writes: one unit is every item's first grant and all that a timed one ever
                    // counts, and a permanent one stops at a maximum that its content sets.
                    const std::string key = PrefKeys::Item(1 + static_cast<int>(chance.Next() % itemCount));
                    Plant(values, key, key, std::max<long long>(saved[key], firstItemCount));
                    break;
                }
                case 1: {
                    const int card = 1 + static_cast<int>(chance.Next() % cardCount);
                    const long long bit = 1LL << (chance.Next() % piecesPerCard);
                    Plant(values, PrefKeys::CardPieces(card), PrefKeys::Card(card), saved[PrefKeys::Card(card)] | bit);
                    break;
                }
                default: {
                    const int kind = static_cast<int>(chance.Next() % upgradeKindCount);
                    const std::string figure = Text::Format("U{}.level", kind);
                    const long long level =
                        std::min<long long>(saved[figure] + 1, GetUpgradeCap(static_cast<UpgradeKind>(kind)));
                    Plant(values, PrefKeys::UpgradeLevel(kind), figure, level);
                }
            }
        }
        const JsonFile cloud(profile / "cloud.json");
        Json file = cloud.Read().value_or(Json::MakeObject());
        file.Set(PrefKeys::cloudEntry, values.Serialize());
        if (!cloud.Write(file)) throw std::runtime_error("cannot write the cloud's file");
    }

    void Plant(Json& values, const std::string& key, const std::string& figure, long long value) {
        values.Set(PrefsStore::Scramble(key), PrefsStore::Scramble(std::to_string(value)));
        planted.emplace_back(figure, value);
    }

    const KillSettings& settings;
    const fs::path profile;
    RandomStream chance;
    DateTime clock = *DateTime::Parse("2030-06-03 12:00:00");
    ProgressFigures saved;
    /// What the run's kill, or its end, left.
    ProgressFigures lastKilledFigures;
    List<std::pair<std::string, long long>> planted;
    KillTally tally;
};

}  // namespace

KillTally RunKillRounds(const KillSettings& settings) { return KillRounds(settings).Run(); }
