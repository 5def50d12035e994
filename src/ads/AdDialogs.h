#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

// A dialog that opens behind a loading picture: each time it is shown the picture covers it, an
// ad may be offered after a delay, and 2 s of game time later the picture goes and game time
// stops. Closing the dialog before then cancels both, so the game never stops without it.
class LoadingCoverDlg : public engine::Behaviour {
public:
    static constexpr engine::TypeName<LoadingCoverDlg> kTypeName{"LoadingCoverDlg"};

    bool ads = false;
    engine::Ref<engine::GameObject> Loading;  // carries the loading picture's image

    // Covers the dialog and schedules showinter (online only) and loadingfalse.
    void onEnable() override;
    // Drops the scheduled calls and the cover.
    void onDisable() override;
    // Hides the cover and stops game time.
    void loadingfalse();
    // The ad offered while the cover shows.
    virtual void showinter() = 0;

protected:
    LoadingCoverDlg();
    // Seconds between the opening and showinter.
    virtual float adDelay() const = 0;

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<LoadingCoverDlg>& classOperations();
};

// The pause dialog: offers the pause ad of the ad controller 0.6 s after it opens.
class PauseCompleteDlg : public LoadingCoverDlg {
public:
    static constexpr engine::TypeName<PauseCompleteDlg> kTypeName{"PauseCompleteDlg"};

    // Asks the ad controller for the pause ad; a failure there goes no further.
    void showinter() override;

protected:
    float adDelay() const override { return 0.6f; }
};

// The failure dialog: covered and paused like the pause dialog, without an ad.
class FailedDlg : public LoadingCoverDlg {
public:
    static constexpr engine::TypeName<FailedDlg> kTypeName{"FailedDlg"};

    void showinter() override {}

protected:
    float adDelay() const override { return 0.8f; }
};

// A rewarded-video button: a click shows a video ad, and a video watched to the end runs the
// reward bound to RewadFunction.
class WatchVideo : public engine::Behaviour {
public:
    static constexpr engine::TypeName<WatchVideo> kTypeName{"WatchVideo"};

    WatchVideo();

    engine::Ref<engine::Button> WatchVideoButton;
    engine::UiEvent<> RewadFunction{"RewadFunction"};
    bool flag1 = false, flag2 = false;

    // Makes ShowWatchVideo the click handler of WatchVideoButton.
    void start() override;
    // Shows a video ad of the video-ad SDK with HandleShowResult as its outcome handler.
    void ShowWatchVideo();
    // Failed and skipped videos are logged and grant nothing; a finished one runs RewadFunction.
    void HandleShowResult(engine::ShowResult result);

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<WatchVideo>& classOperations();
};
