/*
 * Runs text commands against the App and turns their outcome into output lines and an exit status.
 * The constructor fills the command table; run() reads lines and hands them to execute(), which
 * splits a line, looks up its first word and runs the command with a fresh ConsoleContext. The
 * command leaves its error or quit code there, and execute() turns these into an error line,
 * `exitCode_` and the decision to stop. shutDown() comes after run() and takes its status.
 */
#include "app/console/Console.h"

#include <string>

#include "app/App.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/ConsoleLine.h"
#include "platform/data/PreferenceStore.h"

Console::Console(App& app, std::ostream& out, bool strict) : app_(app), out_(out), strict_(strict) {
    addSessionCommands(commands_);
    addPrefCommands(commands_);
    addItemCommands(commands_);
    addObjectCommands(commands_);
    addInventoryCommands(commands_);
    addServiceCommands(commands_);
    addPlayCommands(commands_);
    addPointerCommands(commands_);
    addFindCommands(commands_);
    addScreenshotCommands(commands_);
    addWindowInputCommands(commands_);
    addFrontEndCommands(commands_);
    addWalkCommands(commands_);
    addAnimationCommands(commands_);
    addDrawCommands(commands_);
    // Set after the groups, so it replaces an entry of the same name. The lambda keeps `this`: a
    // copied Console would still answer help from the table of the first.
    commands_["help"] = {
        "help [COMMAND]",
        [this](ConsoleContext& ctx, const std::vector<ConsoleWord>& args) { return help(ctx, args); },
        "Lists every command's usage, or explains one command with an example.", "help grant"};
}

bool Console::help(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) const {
    // False without ctx.fail() makes execute() print the usage as the error.
    if (args.size() > 1) return false;
    if (args.empty()) {
        for (const auto& [name, command] : commands_) ctx.out << command.usage << '\n';
        return true;
    }
    auto it = commands_.find(args[0].text);
    if (it == commands_.end())
        return ctx.fail("no command '" + echoInput(args[0].text) + "' (help lists them)");
    const ConsoleCommand& command = it->second;
    ctx.out << "usage: " << command.usage << '\n';
    if (!command.summary.empty()) ctx.out << command.summary << '\n';
    if (!command.example.empty()) ctx.out << "example: " << command.example << '\n';
    return true;
}

// An error line stays one line of readable text, however long or odd the input it repeats.
std::string Console::errorLine(std::string_view what) {
    // Longer than the 48 bytes that a repeated word gets, so that the message around the word fits
    // as well.
    constexpr size_t kLongest = 200;
    return "error: " + echoInput(what, kLongest);
}

bool Console::execute(std::string_view line) {
    if (isSkippedConsoleLine(line)) return true;
    std::string error;
    auto words = splitConsoleLine(line, error);
    ConsoleContext ctx{app_, out_, {}, std::nullopt};
    // Counted before the command runs: 3 here and 4 afterwards means that a save failed meanwhile,
    // even if the command itself reported success.
    const int failedFlushes = engine::Prefs::store().failedFlushes();
    if (!words) {
        ctx.fail(error);
    } else {
        // There is a first word, because blank lines returned above. It is copied out since the
        // erase below removes it from the arguments.
        std::string name = (*words)[0].text;
        words->erase(words->begin());
        auto it = commands_.find(name);
        if (it == commands_.end())
            ctx.fail("unknown command '" + echoInput(name) + "'");
        else if (!it->second.run(ctx, *words) && ctx.error.empty())
            ctx.fail("usage: " + it->second.usage);
    }
    // A save that the command (or the frames it ran) asked for and that did not reach the disk.
    if (ctx.error.empty() && engine::Prefs::store().failedFlushes() != failedFlushes)
        ctx.fail(engine::Prefs::store().lastFlushError());
    out_.flush();
    if (!ctx.error.empty()) {
        out_ << errorLine(ctx.error) << '\n';
        out_.flush();
        // Without strict_ an error line does not stop the console, and the quit checks below still
        // apply.
        if (strict_) {
            exitCode_ = 2;
            return false;
        }
    }
    // The app may want to quit without the quit command; that counts as status 0, but a code the
    // command gave comes first.
    if (!ctx.quitCode && app_.quitRequested()) ctx.quitCode = 0;
    if (ctx.quitCode) {
        exitCode_ = *ctx.quitCode;
        return false;
    }
    return true;
}

int Console::run(std::istream& in) {
    std::string line;
    for (ConsoleLineRead read;
         !app_.quitRequested() && (read = readConsoleLine(in, line)) != ConsoleLineRead::End;) {
        if (read == ConsoleLineRead::TooLong) {
            out_ << errorLine("a line longer than " + std::to_string(kLongestConsoleLine) +
                              " bytes; skipped it")
                 << '\n';
            out_.flush();
            // The rest of the long line has already been read, so the next read starts on a new
            // line.
            if (!strict_) continue;
            exitCode_ = 2;
            break;
        }
        if (!execute(line)) break;
    }
    return exitCode_;
}

int Console::shutDown(int code) {
    const std::optional<std::string> unsaved = app_.shutdown();
    if (!unsaved) return code;
    out_ << errorLine(unsavedMessage(*unsaved)) << '\n';
    out_.flush();
    // With strict_ a 0 becomes 1 and a 2 stays 2; otherwise the status stays as it was and only
    // the error line tells.
    return strict_ && code == 0 ? 1 : code;
}
