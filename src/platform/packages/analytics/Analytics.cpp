/*
 * Stamps each event with local time, appends it to a file as one JSON line and keeps it in memory
 * until takeRecent() collects it. The file is opened anew for every event.
 */
#include "platform/packages/analytics/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/data/DataFolder.h"

namespace engine {
namespace {

std::vector<AnalyticsEvent>& recent() {
    static std::vector<AnalyticsEvent> events;
    return events;
}

std::string localTimeIso() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    // Seconds become minutes, and the sign is printed apart from the digits: -12600 gives -210,
    // written as -03:30.
    long offset = local.tm_gmtoff / 60;
    char zone[40];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', std::labs(offset) / 60,
                  std::labs(offset) % 60);
    return std::string(stamp) + zone;
}

}  // namespace

std::filesystem::path Analytics::logFile() {
    return DataFolder::path() / "analytics.jsonl";
}

void Analytics::customEvent(std::string_view name) {
    AnalyticsEvent event{std::string(name), localTimeIso()};
    nlohmann::json line = {{"name", event.name}, {"time", event.time}};
    // Invalid UTF-8 in a name is replaced, as the default handler would throw; indent -1 keeps the
    // object on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::filesystem::path file = logFile();
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    // Flushing brings a failed write to light before the stream is checked.
    out.flush();
    if (!out) Log::warning("analytics: cannot write " + file.string());
    recent().push_back(std::move(event));
}

std::vector<AnalyticsEvent> Analytics::takeRecent() {
    std::vector<AnalyticsEvent> out = std::move(recent());
    recent().clear();
    return out;
}

}  // namespace engine
