#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One custom event as sent: its name and the local time it was sent, ISO 8601 with the offset
// ("2024-05-01T14:03:59+02:00").
struct AnalyticsEvent {
    std::string name;
    std::string time;
};

// The analytics service: named custom events, written one JSON line each ({"name":...,"time":...})
// to analytics.jsonl in the data folder.
class Analytics {
public:
    // Sends an event: appends its line to the file (a failed write is logged and the event is
    // still kept in memory) and to the list takeRecent() returns.
    static void customEvent(std::string_view name);
    // The events sent since the last call, oldest first; empties the list.
    static std::vector<AnalyticsEvent> takeRecent();
    // The file the events go to.
    static std::filesystem::path logFile();
};

}  // namespace engine
