#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

// The full-screen house ad on its object "HouseAdOverlay" (see HouseAds::present). A click on it,
// or its operation "Dismiss", closes it. Destroying its object closes it without telling anyone.
class HouseAdOverlay : public Behaviour, public IPointerClickHandler {
public:
    static constexpr TypeName<HouseAdOverlay> kTypeName{"HouseAdOverlay"};

    HouseAdOverlay();

    const std::string& placement() const { return placement_; }
    // Real seconds since it went up.
    double shownSeconds() const;
    bool closed() const { return closed_; }
    // Closes it now; it ran its full time only when kShowSeconds have passed.
    void dismiss();

    void onPointerClick(PointerEventData& data) override;
    void onDestroy() override;

private:
    friend class HouseAds;
    void begin(std::string placement, std::function<void(bool)> onClose);
    void close(bool watchedToEnd);
    Routine runOut();

    std::string placement_;
    std::function<void(bool)> onClose_;
    double shownAt_ = 0;
    bool closed_ = false;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<HouseAdOverlay>& classOperations();
};

}  // namespace engine
