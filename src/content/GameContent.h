#pragma once

// Device facts the app was started with (the console's options; the desktop reads the real ones).
struct DeviceSettings {
    bool online = true;
    bool adsReady = true;
    int apiLevel = 30;
    int memoryMb = 4096;
};

// Registers everything the game loads by name: item resources, templates and the scenes of the
// build. Safe to call again for a new engine.
void registerGameContent(const DeviceSettings& device);

// Runs the record writes that are still waiting for their delay and puts the items left in a craft
// grid back into the backpack, so that leaving the running scene (a scene change or quitting) loses
// nothing. Changes nothing when no game scene runs.
void runPendingSaves();
