/*
 * Adds two console commands, one that reports which animation state a character is in and one that
 * places the camera. Both find what they work on in the current scene and print one line that a
 * script can compare. A wrong number or form of words returns false with no error set, which the
 * Console answers with the usage line; other failures go through ctx.fail() with their own text.
 */
#include <string>

#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "gameplay/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/CameraRig.h"
#include "world/CharacterPose.h"

namespace {

using engine::GameObject;

bool poseCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    const Animator* animator = nullptr;
    // Without a target the first pose that is not a first-person view and has an animator is
    // taken. A pose whose animator is null leaves `animator` null, so the search goes on to the
    // next.
    if (args.empty()) {
        // The figure on show, not the first-person arms that play the same states.
        for (const CharacterPose* pose : GameObject::findObjectsOfType<CharacterPose>())
            if (!pose->firstPersonView && !animator) animator = pose->animator.get();
        if (!animator) return ctx.fail("no animated character in this scene");
    } else {
        TargetLookup t = resolveTarget(args[0].text);
        if (!t.object) return ctx.fail(t.error);
        animator = t.object->getComponent<Animator>();
    }
    // This can fail only for a named target, since the search above has already ended with its own
    // message.
    if (!animator) return ctx.fail("the object has no animator");
    const std::string& state = animator->currentState();
    // An empty state prints as "-", so the state field has a value in each answer, whereas base
    // and progress are left out when they do not apply.
    ctx.out << "pose " << quoteText(animator->gameObject()->name())
            << " state=" << (state.empty() ? "-" : state);
    if (!animator->baseState().empty()) ctx.out << " base=" << animator->baseState();
    if (animator->isPlayingTimed()) ctx.out << " progress=" << formatFloat(animator->progress());
    ctx.out << '\n';
    return true;
}

bool cameraCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    // Checks the count and the first word only; "camera first 4" passes here and is refused by the
    // distance check below.
    if (args.empty() || args.size() > 3 || (args[0].text != "first" && args[0].text != "third")) return false;
    auto* rig = GameObject::findObjectOfType<engine::CameraRig>();
    if (!rig) return ctx.fail("no camera rig in this scene");
    const bool third = args[0].text == "third";
    if (args.size() >= 2) {
        auto distance = parseFloatWord(args[1].text);
        if (!third || !distance) return ctx.fail("camera third takes a distance in units");
        rig->setZoomDistance(*distance);
    }
    // Three words imply "third" by now, because the block above has turned away "first" with
    // anything after it.
    if (args.size() == 3) {
        auto around = parseFloatWord(args[2].text);
        if (!around) return ctx.fail("camera third takes the degrees round the player after the distance");
        rig->orbit = *around;
    }
    // Set after the distance and angle. With "camera third" alone both keep their earlier values,
    // and these are what the answer shows.
    rig->setThirdPerson(third);
    // Called by hand so that the camera takes its new place at once, without waiting for a frame
    // to run.
    rig->lateUpdate();
    ctx.out << "camera " << args[0].text;
    // Prints what the rig now holds rather than the words typed, so the answer shows the values in
    // use.
    if (third) ctx.out << " " << formatFloat(rig->zoomDistance()) << " " << formatFloat(rig->orbit);
    ctx.out << '\n';
    return true;
}

}  // namespace

void addAnimationCommands(ConsoleCommandTable& table) {
    // The key is the word that the Console looks up; the usage text beside it is what a wrong call
    // prints.
    table["pose"] = {"pose [TARGET]", poseCommand,
                     "Prints the animation state of the player's character (or of the target's animator): "
                     "pose NAME state=STATE base=STATE progress=P.",
                     "pose *ToolBar"};
    table["camera"] = {"camera first | camera third [DISTANCE [AROUND]]", cameraCommand,
                       "Puts the camera at the player's eyes or behind the player, DISTANCE units back and "
                       "AROUND degrees round them; prints camera first or camera third DISTANCE AROUND.",
                       "camera third 4 180"};
}
