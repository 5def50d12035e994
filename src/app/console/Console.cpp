#include "app/console/Console.h"

#include <string>

#include "app/App.h"

Console::Console(App& app, std::ostream& out, bool strict) : app_(app), out_(out), strict_(strict) {
    addSessionCommands(commands_);
    addPrefCommands(commands_);
    addItemCommands(commands_);
    addObjectCommands(commands_);
    addInventoryCommands(commands_);
    addServiceCommands(commands_);
    addPlayCommands(commands_);
    commands_["help"] = {"help", [this](ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
                             if (!args.empty()) return false;
                             for (const auto& [name, command] : commands_) ctx.out << command.usage << '\n';
                             return true;
                         }};
}

bool Console::execute(std::string_view line) {
    if (isSkippedConsoleLine(line)) return true;
    std::string error;
    auto words = splitConsoleLine(line, error);
    ConsoleContext ctx{app_, out_, {}, std::nullopt};
    if (!words) {
        ctx.fail(error);
    } else {
        std::string name = (*words)[0].text;
        words->erase(words->begin());
        auto it = commands_.find(name);
        if (it == commands_.end())
            ctx.fail("unknown command '" + name + "'");
        else if (!it->second.run(ctx, *words) && ctx.error.empty())
            ctx.fail("usage: " + it->second.usage);
    }
    out_.flush();
    if (!ctx.error.empty()) {
        out_ << "error: " << ctx.error << '\n';
        out_.flush();
        if (strict_) {
            exitCode_ = 2;
            return false;
        }
    }
    if (!ctx.quitCode && app_.quitRequested()) ctx.quitCode = 0;
    if (ctx.quitCode) {
        exitCode_ = *ctx.quitCode;
        return false;
    }
    return true;
}

int Console::run(std::istream& in) {
    std::string line;
    while (!app_.quitRequested() && std::getline(in, line))
        if (!execute(line)) break;
    return exitCode_;
}
