/*
 * Checks the server that stands in for the real one: it starts from a file of players, takes
 * posted scores and answers questions about friends and standings. Requests go through the game's
 * own WebRequest, and the replies are compared as text, so the order and the nesting of the JSON
 * count as well.
 */
#include "online/stand_in_server.h"

#include <fstream>

#include "foundation/web/web_request.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "platform/services/service_settings.h"
#include "support/game_test.h"

namespace {

using Members = std::initializer_list<std::pair<std::string, Json>>;

class StandInServerTest : public GameTest {
protected:
    StandInServerTest() {
        std::filesystem::create_directories(scratchFolder / "data");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the server is spawned. The setting that names it must also be in place
        // by then.
        std::ofstream(scratchFolder / "data/pilots.yaml") << "- {id: ann, name: Ann, bests: {e.world: 50}}\n"
                                                             "- {id: bo, name: Bo, bests: {e.world: 20, total: 9}}\n";
        ServiceSettings::Override("testPlayers", "data/pilots.yaml");
        Spawn("{components: {StandInServer: {}}}");
    }

    /// The reply, or "failed".
    static std::string Ask(const char* path, Members members) {
        // The word none stays if no answer comes within the half second, which tells silence from
        // failure. The callback writes to this local string, so it has to run before the function
        // returns.
        std::string reply = "none";
        WebRequest::Send(path, Json::MakeObject({members.begin(), members.end()}).Serialize(),
                         [&](bool succeeded, const std::string& text) { reply = succeeded ? text : "failed"; });
        RunSeconds(0.5f);
        return reply;
    }

    static std::string Post(int score, const std::string& board) {
        return Ask(ServerPaths::postScore, {{"score", score}, {"userId", "me"}, {"board", board}});
    }
};

TEST_F(StandInServerTest, ItKeepsEachPlayersBestAndAnswersForThoseAsked) {
    EXPECT_EQ(Post(30, "e.world"), "ok");
    // A lower score is accepted but does not replace the 30.
    Post(10, "e.world");
    Post(-5, "e.region.FR");

    const std::string asked = ServerJson::Encode({"bo", "ghost", "me"});
    // The answer follows the order of the ids asked for and leaves out ghost, who is unknown. On
    // the board total the player is left out too, having no score there.
    EXPECT_EQ(Ask(ServerPaths::friendScores, {{"ids", asked}, {"board", "e.world"}}),
              R"([{"id":"bo","score":20},{"id":"me","score":30}])");
    EXPECT_EQ(Ask(ServerPaths::friendScores, {{"ids", asked}, {"board", "total"}}), R"([{"id":"bo","score":9}])");

    // The request names only the event e and the locale FR. The server finds the boards e.world
    // and e.region.FR from them.
    const std::optional<Json> standing =
        Json::Parse(Ask(ServerPaths::standing, {{"board", "e"}, {"ids", asked}, {"locale", "FR"}, {"player", "me"}}));
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->Find(StandingMembers::friends)->Serialize(),
              R"(["{\"id\":\"bo\",\"score\":20}","{\"id\":\"me\",\"score\":30}"])");
    // Names and scores alternate in one flat list, best first: ann's 50, the posted 30, then bo's
    // 20.
    EXPECT_EQ(standing->Find(StandingMembers::world)->Serialize(), R"(["ann",50,"me",30,"bo",20])");
    EXPECT_EQ(standing->Find(StandingMembers::nearby)->Serialize(), R"(["ann",50,"me",30,"bo",20])");
    // A score below zero is kept as it is, as the first on its board.
    EXPECT_EQ(standing->Find(StandingMembers::region)->Serialize(), R"(["me",-5])");
}

TEST_F(StandInServerTest, AStrangerHasNoNeighboursAndOtherRequestsFail) {
    const std::optional<Json> standing = Json::Parse(
        Ask(ServerPaths::standing, {{"board", "e"}, {"ids", "[]"}, {"locale", "FR"}, {"player", "stranger"}}));
    ASSERT_TRUE(standing);
    // A player without a score has no place in the ranking, and so nobody near it.
    EXPECT_EQ(standing->Find(StandingMembers::nearby)->Serialize(), "[]");
    EXPECT_EQ(Ask(ServerPaths::inbox, {{"player", "me"}}), "failed");
    // A score that is not a number fails the request.
    EXPECT_EQ(Ask(ServerPaths::postScore, {{"score", "many"}, {"userId", "me"}, {"board", "e.world"}}), "failed");
}

}  // namespace
