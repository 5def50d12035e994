#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/scenes/GamePlayLayout.h"
#include "content/stations/StationContent.h"
#include "items/PlayerInventory.h"
#include "stations/FireCampHandler.h"
#include "stations/NodeFixture.h"
#include "stations/StationLayout.h"
#include "stations/TanningRackHandler.h"

namespace stationtest {

using engine::GameObject;
using engine::Vector3;

// The small game scene of the node tests with the stations' interface on its canvas, a campfire
// at the origin and a tanning rack 20 units east, both built as the game scene builds them. The
// player starts far from both. Nothing has started yet: a test stores what a previous visit left,
// then starts the scene with begin(), which also waits for the backpack's restore from its record.
class StationTest : public nodetest::NodeTest {
protected:
    static constexpr Vector3 kRack{20, 0, 0};

    StationTest() {
        stations_content::registerStationTemplates();
        player->addComponent<PlayerInventory>(
            std::vector<engine::Ref<GameObject>>{controller->backpack().InventoryPannel});
        player->transform().setPosition({0, 0, 50});
        ui = stations_content::buildStationInterface(*canvas, loadGamePlayLayout());
        campfire = stations_content::equipCampfire(*GameObject::create("Campfire"), ui);
        GameObject* rackObject = GameObject::create("TanningRack");
        rackObject->transform().setPosition(kRack);
        rack = stations_content::equipTanningRack(*rackObject, ui);
    }

    void begin() { runSeconds(0.6f); }
    // Puts the player `d` units south of `station` and runs a frame.
    void standFrom(const ProcessingStation* station, float d) {
        player->transform().setPosition(station->transform().position() + Vector3{0, 0, -d});
        step();
    }
    void grant(int id, int amount) {
        controller->additeminventory(id, amount);
        step();
    }
    GameObject* cookButton() const {
        return station_layout::button(ui.buttons, station_layout::StationButton::Cook);
    }
    GameObject* tanButton() const {
        return station_layout::button(ui.buttons, station_layout::StationButton::Tan);
    }
    static GameObject* display(const ProcessingStation* s) {
        return station_layout::display(s->gameObject());
    }
    GameObject* fire() const { return station_layout::effect(campfire->gameObject()); }
    float fill(const ProcessingStation* s) const { return s->cookfill->fillAmount(); }
    // The names of the notice dialog's shown notices; empty while the dialog is hidden.
    std::vector<std::string> notices() const {
        std::vector<std::string> shown;
        if (!ui.notices->activeSelf()) return shown;
        for (int i = 0; i < ui.notices->transform().childCount(); ++i)
            if (GameObject* notice = ui.notices->transform().getChild(i)->gameObject(); notice->activeSelf())
                shown.push_back(notice->name());
        return shown;
    }
    // Units per item name in the stored inventory record.
    static std::map<std::string, int> stored() {
        std::map<std::string, int> units;
        if (auto items = JsonHelper::FromJson(keys::dataInventory.get()))
            for (const auto& item : *items) units[item->itemName] += item->itemValue;
        return units;
    }
    // Runs frames until `station` is idle again; returns how many that took (-1 past `limit`).
    int framesUntilIdle(ProcessingStation* station, int limit = 1200) {
        for (int n = 1; n <= limit; ++n) {
            step();
            if (station->idle()) return n;
        }
        return -1;
    }

    stations_content::StationInterface ui;
    FireCampHandler* campfire = nullptr;
    TanningRackHandler* rack = nullptr;
};

}  // namespace stationtest
