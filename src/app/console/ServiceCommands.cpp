/*
 * Console commands that print the analytics events and ad placements gathered since they were last
 * asked for, and that switch the device's network state.
 */
#include "app/console/ConsoleCommand.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/analytics/Analytics.h"
#include "platform/packages/device/Device.h"

namespace {

// takeRecent hands over the recorded events, so each is reported by one call and a script can
// check just what its latest steps caused.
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

bool onlineCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    // Both words are checked first because the comparison below would otherwise turn any typo,
    // such as `online yess`, into going offline.
    if (args[0].text != "yes" && args[0].text != "no") return ctx.fail("online takes yes or no");
    engine::Device::setOnline(args[0].text == "yes");
    return true;
}

}  // namespace

void addServiceCommands(ConsoleCommandTable& table) {
    table["events"] = {"events", eventsCommand,
                       "Prints the analytics events recorded since the last call: event NAME.", "events"};
    table["ads"] = {"ads", adsCommand, "Prints the ad placements shown since the last call: ad PLACEMENT.",
                    "ads"};
    table["online"] = {"online yes|no", onlineCommand, "The device gains or loses its network.", "online no"};
}
