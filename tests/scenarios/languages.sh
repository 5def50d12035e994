# The language shown: on a fresh data folder the locale's (zh... Chinese, any other or none English),
# then the one chosen in the settings or with `lang`, kept over restarts; --lang for one session.
source "$(dirname "$0")/lib.bash"
title='frames 2\nget /Canvas/PrivacyDialog/Title\n'
zh_title='/Canvas/PrivacyDialog/Title active=1 text="隐私政策" color=#F2E6C9FF'
en_title='/Canvas/PrivacyDialog/Title active=1 text="Privacy Policy" color=#F2E6C9FF'

for locale in en_US.UTF-8 C.UTF-8 de_DE; do
    out=$(printf "lang\n${title}pref get Language\n" | LANG=$locale console "$WORK/$locale")
    expect_line "$out" 'lang en'
    expect_line "$out" "$en_title"
    expect_line "$out" 'Language absent'
done
out=$(printf 'lang\n' | env -u LANG -u LC_ALL -u LC_MESSAGES "$CASTAWAY" console --data "$WORK/none" 2>>"$WORK/stderr")
expect_line "$out" 'lang en'
out=$(printf "lang\n${title}" | LANG=zh_CN.UTF-8 console "$WORK/zh")
expect_line "$out" 'lang zh'
expect_line "$out" "$zh_title"
out=$(printf 'lang\n' | LANG=zh_CN.UTF-8 LC_ALL=en_US.UTF-8 console "$WORK/all")
expect_line "$out" 'lang en'
out=$(printf 'lang\n' | LANG=en_US.UTF-8 console "$WORK/cli" --lang zh)
expect_line "$out" 'lang zh'

# A choice is stored and redraws what is open at once; it wins over the locale at the next start,
# and --lang shows another language for one session without changing it.
data="$WORK/chosen"
out=$(printf "${title}lang en\n${title}lang\npref get Language\nlang fr\n" | LANG=zh_CN.UTF-8 console "$data")
expect_line "$out" "$zh_title"
expect_line "$out" "$en_title"
expect_line "$out" 'lang en'
expect_line "$out" 'Language string "en"'
expect_line "$out" 'error: lang must be en or zh, not "fr"'
out=$(printf "lang\n${title}" | LANG=zh_CN.UTF-8 console "$data")
expect_line "$out" 'lang en'
expect_line "$out" "$en_title"
out=$(printf "lang\n${title}pref get Language\n" | LANG=zh_CN.UTF-8 console "$data" --lang zh)
expect_line "$out" "$zh_title"
expect_line "$out" 'Language string "en"'
out=$("$CASTAWAY" console --data "$data" --lang fr </dev/null 2>&1) && fail "--lang fr was taken"
grep -qF -- "--lang needs en or zh, not 'fr'" <<<"$out" || fail "no error for --lang fr: $out"

# The main menu's settings choose the language as `lang` does.
data="$WORK/menu"
menu='load MainMenu\nframes 1\npress /Canvas/CloseThings/SettingsButton\n'
out=$(printf "${menu}"'press /Canvas/Graphicdlg/LanguageEn\nget /Canvas/Graphicdlg/LanguageLabel\nget /Canvas/Graphicdlg/CloseButton/Text\npref get Language\npress /Canvas/Graphicdlg/LanguageZh\nget /Canvas/Graphicdlg/LanguageLabel\n' | LANG=zh_CN.UTF-8 console "$data" --strict)
expect_line "$out" '/Canvas/Graphicdlg/LanguageLabel active=1 text="Language" color=#F2E6C9FF'
expect_line "$out" '/Canvas/Graphicdlg/CloseButton/Text active=1 text="Close" color=#1F1A14FF'
expect_line "$out" 'Language string "en"'
expect_line "$out" '/Canvas/Graphicdlg/LanguageLabel active=1 text="语言" color=#F2E6C9FF'
# In the game, the pause dialog's choice redraws the task panel at once, and the next start keeps it.
data="$WORK/game"
game='slot 1\npref set Mission1 int 5\nload GamePlay\nseconds 3\npress @StoryPannel/Continue\nseconds 1\n'
out=$(printf "${game}"'call $GameController TaskDialougFun Open\nget @MissionTextButton\ncall $GameController TaskDialougFun Close\npress /Canvas/PauseButton\nseconds 3\npress /Canvas/PauseDialog/LanguageEn\nget @MissionTextButton\nget /Canvas/PauseDialog/Resume/Text\n' | LANG=zh_CN.UTF-8 console "$data" --online no)
expect_no_line "$out" '^error:'
expect_line "$out" '@MissionTextButton active=1 text="制作石斧，砍3棵树。" color=#F2E6C9FF'
expect_line "$out" '@MissionTextButton active=0 text="Make an axe, chop 3 trees." color=#F2E6C9FF'
expect_line "$out" '/Canvas/PauseDialog/Resume/Text active=1 text="Resume" color=#1F1A14FF'
out=$(printf "lang\n${game}"'get @MissionTextButton\n' | LANG=zh_CN.UTF-8 console "$data" --online no)
expect_line "$out" 'lang en'
expect_line "$out" '@MissionTextButton active=0 text="Make an axe, chop 3 trees." color=#F2E6C9FF'
echo "languages: ok"
