# The story panel always shows one of the island's pictures: on the intro before the first mission
# (which hides the panel after its first moment) as on a mission's story.
source "$(dirname "$0")/lib.bash"

for mission in 0 1 12; do
    rm -rf "$WORK/data"
    out=$(console "$WORK/data" --online no <<EOS
slot 1
pref set Mission1 int $mission
load GamePlay
frames 3
get @StoryPannel
get @StoryImage
EOS
)
    grep -q '^@StoryPannel active=1' <<<"$out" || fail "mission $mission: the story panel is not shown: $out"
    grep -qE '^@StoryImage active=1 .*sprite="Loading/[1-4]"' <<<"$out" ||
        fail "mission $mission: the story's picture shows no picture: $out"
done
echo "story_picture: ok"
