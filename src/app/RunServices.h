#pragma once
// Everything one run of the game owns; the console only borrows from it. The player record, URL
// opening, the configuration, the audio back end and system, the ad SDK, the engine, and the engine
// subsystems that run audio, ads, the record's safe points, the soldiers' animation clips, the FPS
// framework's run state (god mode and the AI switch last the run), the console's player hook and the autoplay
// bot. Each subsystem takes its turn in the frame by its slot (FrameSlot.h), not by when it is made here.
// Back ends follow the kind of run: headless runs get the null audio back end and no ad fill unless --ads
// says otherwise; a window gets OpenAL (or the null back end when no device opens) and ads that fill half a
// second after each load.
//
// Invariant: the services the engine's objects use (record, audio system, SDK) are declared before
// the engine and the subsystems after it; the destructor shuts the engine down first, so the scenes
// unload while every service and subsystem still exists, and the subsystems then leave the engine
// before it goes.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/RecordSafePoints.h"
#include "platform/engine/Engine.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/RecordNotices.h"
#include "scenes/GameConfig.h"

namespace s30 {

class AdOverlay;
class AdsRuntime;
class AdsSdk;
class AudioBackend;
class AudioRuntime;
class AudioSystem;
class Bot;
class ControlSettingsSync;
class OutputSettingsSync;
class FpsWorld;
class PlatformServices;
class PlayerStatusHook;
class PreferenceStore;
class SoldierClips;

// Whether the console reads a script (--exec, +commands, or the standard input of a headless run that
// is no benchmark or campaign). Such a run keeps its logs whole, as the console promises, for the
// script to read; plain play keeps only their latest entries.
bool ConsoleReadsAScript(const CommandLine& commandLine);

class RunServices {
public:
    RunServices(const CommandLine& commandLine, const GameConfig& config);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // Empty when everything was set up; otherwise why not (the run then ends with status 2).
    const std::string& error() const { return setupError; }

    Engine& engine() { return gameEngine; }
    PreferenceStore& prefs() { return *store; }
    PlatformServices& platform() { return *kits; }
    Bot& bot() { return *autoplay; }

private:
    void SetUpAudio(bool headless);
    // The soldiers' animation clips from the asset folder; false, with the setup error naming the
    // file, when it is missing or damaged.
    bool LoadSoldierClips();
    bool SetUpAds(const CommandLine& commandLine);

    std::string setupError;
    GameConfig config;
    RecordNotices recordNotices;
    std::unique_ptr<PreferenceStore> store;
    UrlOpener urls;
    std::unique_ptr<AudioBackend> audioBackend;
    std::unique_ptr<AudioSystem> audioSystem;
    std::unique_ptr<AdsSdk> adsSdk;
    std::unique_ptr<SoldierClips> soldierClips;
    Engine gameEngine;
    std::unique_ptr<PlatformServices> kits;
    std::unique_ptr<AudioRuntime> audioRuntime;
    std::unique_ptr<AdsRuntime> adsRuntime;
    std::unique_ptr<AdOverlay> adOverlay;
    std::unique_ptr<RecordSafePoints> safePoints;
    std::unique_ptr<ControlSettingsSync> controlSettings;
    std::unique_ptr<OutputSettingsSync> outputSettings;
    std::unique_ptr<FpsWorld> fpsWorld;
    std::unique_ptr<PlayerStatusHook> playerStatusHook;
    std::unique_ptr<Bot> autoplay;
};

} // namespace s30
