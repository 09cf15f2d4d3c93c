#include "online/stand_in_server.h"

#include "online/server_protocol.h"
#include "platform/net/http.h"
#include "platform/services/service_settings.h"
#include "progression/event_window.h"

VELTRANE_COMPONENT(StandInServer);

namespace {

constexpr int daysPerWeek = 7;
constexpr int mondayToFriday = 4;

/// Each week's event runs from Friday to Sunday, and the levels take turns.
Json DescribeEventWindow(DateTime now) {
    const DateTime firstMonday(1, 1, 1);
    const int week = static_cast<int>(now.SecondsSince(firstMonday) / (daysPerWeek * 24 * 60 * 60));
    const auto day = [&](int sinceMonday) { return firstMonday.AddDays(week * daysPerWeek + sinceMonday).ToString(); };
    return Json::MakeObject({{ServerMembers::serverTime, now.ToString()},
                             {ServerMembers::waitStart, day(0)},
                             {ServerMembers::start, day(mondayToFriday)},
                             {ServerMembers::end, day(daysPerWeek)},
                             {ServerMembers::nextStart, day(daysPerWeek + mondayToFriday)},
                             {ServerMembers::level, week % EventWindow::levelCount + 1}});
}

HttpResponse Answer(const HttpRequest& request) {
    const DateTime now = DateTime::UtcNow();
    if (request.url == ServerPaths::time) return {.body = now.ToString()};
    if (request.url == ServerPaths::eventWindow) return {.body = DescribeEventWindow(now).Serialize()};
    return HttpResponse::Failure("No server address is set");
}

}  // namespace

void StandInServer::Awake() {
    // Without an address a request's URL is its bare path.
    if (ServiceSettings::Get("serverAddress").empty()) Http::Serve("/", Answer);
}
