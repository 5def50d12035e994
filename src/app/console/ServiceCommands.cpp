#include "app/console/ConsoleCommand.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/analytics/Analytics.h"

namespace {

bool eventsCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    for (const auto& e : engine::Analytics::takeRecent()) ctx.out << "event " << e.name << '\n';
    return true;
}

bool adsCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    for (const auto& placement : engine::HouseAds::takeShown()) ctx.out << "ad " << placement << '\n';
    return true;
}

}  // namespace

void addServiceCommands(ConsoleCommandTable& table) {
    table["events"] = {"events", eventsCommand};
    table["ads"] = {"ads", adsCommand};
}
