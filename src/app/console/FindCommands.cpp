/*
 * Prints the object hierarchy as indented text, one object a line. treeCommand sorts out which of
 * its optional words is the target and which the depth, then hands one resolved object or each
 * root in turn to printTree. That function prints an object before its children, so a parent's
 * line stands above its subtree.
 */
#include <string>

#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "platform/core/GameObject.h"

namespace {

using engine::GameObject;

// One line of the tree: the name, then its tag, "inactive" when it is off in itself, and its
// component types.
std::string treeLine(const GameObject& object, int level) {
    std::string line(static_cast<size_t>(level) * 2, ' ');
    line += escapeControlAndInvalid(object.name());
    if (!object.compareTag("Untagged")) line += " tag=" + escapeControlAndInvalid(object.tag());
    // Tests the object's own switch, so an object that is off only because of a parent is not
    // marked.
    if (!object.activeSelf()) line += " inactive";
    if (!object.components().empty()) {
        line += " [";
        for (size_t i = 0; i < object.components().size(); ++i) {
            if (i > 0) line += ' ';
            line += object.components()[i]->typeName();
        }
        line += ']';
    }
    return line;
}

void printTree(std::ostream& out, GameObject& object, int level, int depth) {
    out << treeLine(object, level) << '\n';
    // Tested after the line is printed, so depth 0 still shows the starting object. Levels count
    // from that object, not from the scene root.
    if (level >= depth) return;
    const engine::Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) printTree(out, *t.getChild(i)->gameObject(), level + 1, depth);
}

bool treeCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 2) return false;
    const ConsoleWord* target = nullptr;
    int depth = kMaxIntWord;
    if (!args.empty()) {
        // A lone int is the depth: no target form is a bare number.
        const ConsoleWord& last = args.back();
        // Quoting a number makes it a target: tree "2" looks for an object, while tree 2 limits
        // the depth.
        auto number = last.quoted ? std::nullopt : parseIntWord(last.text);
        // With one word exactly one of target and depth is set. With two, the first is the target
        // and the second must be a depth, so both this and the next condition hold.
        if (args.size() == 2 || !number) target = &args[0];
        if (args.size() == 2 || number) {
            if (!number || *number < 0)
                return ctx.fail("tree needs a depth from 0 to " + std::to_string(kMaxIntWord));
            depth = *number;
        }
    }
    if (target) {
        TargetLookup t = resolveTarget(target->text);
        // The lookup's own error text is passed on, so the user learns why the target did not
        // resolve.
        if (!t.object) return ctx.fail(t.error);
        printTree(ctx.out, *t.object, 0, depth);
        return true;
    }
    GameObject::forEachRoot([&](GameObject& root) {
        printTree(ctx.out, root, 0, depth);
        return true;
    });
    return true;
}

}  // namespace

void addFindCommands(ConsoleCommandTable& table) {
    table["tree"] = {
        "tree [TARGET] [DEPTH]", treeCommand,
        "Prints the objects under TARGET (or every root of the current and the persistent scene), "
        "one a line, two spaces of indent a level: NAME, then tag=TAG, inactive, [Components]; "
        "DEPTH limits the levels shown below it (0: the target alone).",
        "tree @TaskDoneDlg 1"};
}
