/*
 * Answers the game's web requests from memory. Awake seeds the boards and then hands Answer to
 * Http. Answer replies to the time and event window paths straight from the clock; for the others
 * it reads the JSON in the form's body field and lets AnswerData choose by path. Posting a score
 * changes the boards, and the other replies read them. An empty text means a refusal on the way up
 * to Answer, which turns it into a failure.
 */
#include "online/stand_in_server.h"

#include "foundation/web/web_request.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "platform/net/http.h"
#include "platform/net/www_form.h"
#include "platform/services/local/stand_in_players.h"
#include "platform/services/service_settings.h"
#include "progression/event_window.h"

VELTRANE_COMPONENT(StandInServer);

namespace {

namespace Members = ServerMembers;
using Board = OrderedMap<std::string, std::int64_t>;

constexpr int daysPerWeek = 7;
constexpr int mondayToFriday = 4;
/// Places on either side of the player that an event's standing calls nearby.
constexpr int nearbyReach = 2;
// Must not be empty, since Answer takes an empty reply for a refusal.
constexpr const char* accepted = "ok";

/// Best scores by server board and player, for the life of the process.
std::map<std::string, Board, std::less<>> boards;
// Outlives the component, so that a later Awake does not write the configured bests over scores
// posted since.
bool isSeeded = false;

/// Each week's event runs from Friday to Sunday, and the levels take turns.
Json DescribeEventWindow(DateTime now) {
    // This day was a Monday, so whole weeks counted from it start on Mondays.
    const DateTime firstMonday(1, 1, 1);
    const int week = static_cast<int>(now.SecondsSince(firstMonday) / (daysPerWeek * 24 * 60 * 60));
    // Midnight at the start of a day, counted from this week's Monday: 4 is Friday, 7 the Monday
    // after, which closes Sunday, and 11 the next event's Friday.
    const auto day = [&](int sinceMonday) { return firstMonday.AddDays(week * daysPerWeek + sinceMonday).ToString(); };
    return Json::MakeObject({{Members::serverTime, now.ToString()},
                             {Members::waitStart, day(0)},
                             {Members::start, day(mondayToFriday)},
                             {Members::end, day(daysPerWeek)},
                             {Members::nextStart, day(daysPerWeek + mondayToFriday)},
                             {Members::level, week % EventWindow::levelCount + 1}});
}

/// Everybody on the board, best first.
List<Board::Entry> Rank(std::string_view board) {
    // Looked up with find, so that asking for an unknown board does not create it.
    const auto found = boards.find(board);
    if (found == boards.end()) return {};
    List<Board::Entry> ranked(found->second.begin(), found->second.end());
    // Equal scores keep the board's own order.
    std::ranges::stable_sort(ranked, std::ranges::greater(), &Board::Entry::second);
    return ranked;
}

Json ScoreOf(const std::string& player, std::int64_t value) {
    return Json::MakeObject({{Members::id, player}, {Members::score, value}});
}

// The list comes as JSON text inside the JSON, so it is parsed a second time; unreadable text
// counts as an empty list.
Json ReadList(const Json& data, const char* member) {
    return Json::Parse(ServerJson::GetText(data, member)).value_or(Json::MakeArray());
}

// A post below the player's best is accepted but not kept: 500 after 700 leaves 700. A score that
// is no number gives the empty reply, before any board is made.
std::string KeepScore(const Json& data) {
    const std::optional<std::int64_t> posted = Text::ParseLong(ServerJson::GetText(data, Members::score));
    if (!posted) return {};
    Board& held = boards[ServerJson::GetText(data, Members::board)];
    const std::string player = ServerJson::GetText(data, Members::userId);
    if (const std::int64_t* best = held.Find(player); !best || *best < *posted) held[player] = *posted;
    return accepted;
}

/// Those of the asked who have a score on the board, in the order asked.
Json GetFriendScores(const std::string& boardName, const Json& asked, bool asTexts) {
    Json scores = Json::MakeArray();
    const Board* held = boards.contains(boardName) ? &boards.at(boardName) : nullptr;
    for (const Json& each : asked.GetElements()) {
        const std::int64_t* score = held ? held->Find(each.ToText()) : nullptr;
        if (!score) continue;
        const Json entry = ScoreOf(each.ToText(), *score);
        // A standing carries each score as serialised text, the friends' scores as plain objects.
        scores.Append(asTexts ? Json(entry.Serialize()) : entry);
    }
    return scores;
}

// Lays places out flat, as id, score, id, score. The range is cut to the board: with first -1 and
// last 3 on a board of three, places 0 to 2 give six elements.
Json ToPairs(const List<Board::Entry>& ranked, int first, int last) {
    Json pairs = Json::MakeArray();
    for (int i = std::max(first, 0); i <= last && i < ranked.Count(); ++i) {
        pairs.Append(ranked[i].first);
        pairs.Append(ranked[i].second);
    }
    return pairs;
}

Json GetStanding(const Json& data) {
    const std::string event = ServerJson::GetText(data, Members::board);
    const std::string worldBoard = event + EventBoardSuffixes::world;
    const List<Board::Entry> world = Rank(worldBoard);
    const List<Board::Entry> region =
        Rank(event + EventBoardSuffixes::region + ServerJson::GetText(data, Members::locale));
    const auto mine = std::ranges::find(world, ServerJson::GetText(data, Members::player), &Board::Entry::first);
    // For a player without a score this is the board's size, so it is used only after the check
    // for the end below.
    const int place = static_cast<int>(mine - world.begin());
    return Json::MakeObject(
        {{StandingMembers::friends, GetFriendScores(worldBoard, ReadList(data, Members::ids), true)},
         {StandingMembers::world, ToPairs(world, 0, world.Count() - 1)},
         {StandingMembers::nearby,
          mine == world.end() ? Json::MakeArray() : ToPairs(world, place - nearbyReach, place + nearbyReach)},
         {StandingMembers::region, ToPairs(region, 0, region.Count() - 1)}});
}

std::string AnswerData(std::string_view path, const Json& data) {
    if (path == ServerPaths::postScore) return KeepScore(data);
    if (path == ServerPaths::friendScores)
        return GetFriendScores(ServerJson::GetText(data, Members::board), ReadList(data, Members::ids), false)
            .Serialize();
    if (path == ServerPaths::standing) return GetStanding(data).Serialize();
    return {};
}

HttpResponse Answer(const HttpRequest& request) {
    const DateTime now = DateTime::UtcNow();
    if (request.url == ServerPaths::time) return {.body = now.ToString()};
    if (request.url == ServerPaths::eventWindow) return {.body = DescribeEventWindow(now).Serialize()};
    // A missing field is read as empty text, which is no JSON and so ends in the refusal below.
    const std::optional<Json> data = Json::Parse(WWWForm::Parse(request.body).Find(WebRequest::bodyField).value_or(""));
    std::string reply = data ? AnswerData(request.url, *data) : "";
    if (reply.empty()) return HttpResponse::Failure("The stand-in server does not answer that");
    return {.body = std::move(reply)};
}

}  // namespace

bool StandInServer::IsStandingIn() { return ServiceSettings::Get("serverAddress").empty(); }

void StandInServer::Awake() {
    // Without an address a request's URL is its bare path.
    if (!IsStandingIn()) return;
    if (!std::exchange(isSeeded, true)) {
        for (const StandInPlayer& other : StandInPlayer::LoadConfigured()) {
            for (const auto& [board, best] : other.bests) boards[board][other.id] = best;
        }
    }
    Http::Serve("/", Answer);
}
