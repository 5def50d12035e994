# Ads: "isAdsPlay" 1 silences ShowInterstitial and CompleteAds; a device offline at start that
# comes online goes on to the video branch without failing, except on API level 27.
source "$(dirname "$0")/lib.bash"
late_online='load MainMenu\nseconds 2\nads\nonline yes\nseconds 2\ncall $AdsController CompleteAds\nseconds 4\nads\n'
out=$(printf "$late_online" | console "$WORK/a30" --online no --api-level 30)
expect_no_line "$out" '^error:'
expect_line "$out" 'ad video'
out=$(printf "$late_online" | console "$WORK/a27" --online no --api-level 27)
expect_no_line "$out" '^error:'
expect_no_line "$out" '^ad video$'
out=$(printf 'pref set isAdsPlay int 1\nload MainMenu\nseconds 3\nads\ncall $AdsController ShowInterstitial\ncall $AdsController CompleteAds\nseconds 4\nads\n' | console "$WORK/off")
expect_no_line "$out" '^error:'
expect_no_line "$out" '^ad (interstitial|video)$'
out=$(printf 'load MainMenu\nseconds 3\nads\ncall $AdsController ShowInterstitial\nseconds 1\nads\n' | console "$WORK/on")
expect_line "$out" 'ad interstitial'
echo "ads_placements: ok"
