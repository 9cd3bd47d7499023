/*
 * Builds one run's objects in the order they depend on each other and takes them down again. The
 * constructor seeds the engine and gives it the basic services, then makes the platform kits,
 * audio, soldier clips and ads, and last the settings syncs and game-level objects that use them.
 * A step that fails fills `setupError` and the constructor returns early, leaving the members it
 * had not reached null. So `error()` has to be found empty before `bot()` may be called.
 */
#include "app/RunServices.h"

#include <iostream>
#include <random>

#include "app/InstallCheck.h"
#include "app/OutputSettingsSync.h"
#include "app/PlatformServices.h"
#include "app/RecordStoreOpening.h"
#include "app/bot/Bot.h"
#include "app/commands/PlayerStatusHook.h"
#include "frontend/ControlSettingsSync.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioRuntime.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/SoundLibraryMessages.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/SoldierClips.h"
#include "platform/os/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/scene/Effects.h"
#include "platform/ui/UiSystem.h"

namespace s30 {

namespace {
// The default seed of headless runs is fixed so their output is repeatable.
constexpr uint64_t kHeadlessSeed = 30;
// How many of the latest entries each log keeps in plain play: more than the developer console shows.
constexpr std::size_t kPlainPlayLogEntries = 1000;
} // namespace

// A bare headless run counts, since it reads standard input. A headless benchmark does not, until
// a script file or a command is given with it: then the first two tests already answer true.
bool ConsoleReadsAScript(const CommandLine& cl) {
    return !cl.execFiles.empty() || !cl.commands.empty() || (cl.headless && !cl.campaign && cl.bench.empty());
}

RunServices::RunServices(const CommandLine& cl, const GameConfig& gameConfig)
    : config(gameConfig), store(OpenRecordStore(cl.dataDir, std::cerr, recordNotices)), urls(!cl.headless) {
    // Seeding has to come before SetUpAds, which draws from the engine's ads stream: seeded later,
    // the engine would no longer decide the ad fills.
    gameEngine.Seed(cl.seed.value_or(kHeadlessSeed));
    // A window builds a staged scene over frames behind its loading screen; headless runs build it
    // within the frame, so their frame counts never depend on the machine.
    gameEngine.SetStagedLoads(!cl.headless);
    gameEngine.Provide<PreferenceStore>(store.get());
    gameEngine.Provide<RecordNotices>(&recordNotices);
    gameEngine.Provide<UrlOpener>(&urls);
    gameEngine.Provide<GameConfig>(&config);
    kits = std::make_unique<PlatformServices>(gameEngine, cl, config);
    // Checked before anything else is built, as the later steps look up what the kits provide,
    // such as the asset registry and the effects.
    if (!kits->error().empty()) {
        setupError = kits->error();
        return;
    }
    SetUpAudio(cl.headless);
    // The order matters on failure: when the clips do not load, the ads are not set up, and
    // `setupError` keeps the clips' message.
    if (!LoadSoldierClips() || !SetUpAds(cl)) {
        return;
    }
    // Has to wait until the audio system, the ad SDK and the UI exist, because each of them holds
    // its own log.
    if (!ConsoleReadsAScript(cl)) {
        audioSystem->Log().KeepLatest(kPlainPlayLogEntries);
        adsSdk->KeepLatestLog(kPlainPlayLogEntries);
        kits->ui().animationLog().KeepLatest(kPlainPlayLogEntries);
    }
    safePoints = std::make_unique<RecordSafePoints>(*store, gameEngine);
    gameEngine.AddSubsystem(safePoints.get());
    controlSettings = std::make_unique<ControlSettingsSync>(*store, kits->input(), std::cerr);
    // Applied once here, ahead of the first frame, so the stored settings already hold when the
    // subsystem takes its first turn.
    controlSettings->Apply();
    gameEngine.AddSubsystem(controlSettings.get());
    outputSettings =
        std::make_unique<OutputSettingsSync>(*store, audioSystem.get(), gameEngine.Get<Effects>());
    outputSettings->Apply();
    gameEngine.AddSubsystem(outputSettings.get());
    // Links the pause reported by the ads runtime to the record's safe point. It is set only after
    // `safePoints` exists, because the callback uses that pointer without a null check.
    adsRuntime->onApplicationPause = [this](bool paused) { safePoints->ApplicationPause(paused); };
    fpsWorld = std::make_unique<FpsWorld>(gameEngine);
    playerStatusHook = std::make_unique<PlayerStatusHook>(gameEngine);
    autoplay = std::make_unique<Bot>(gameEngine);
}

// The constructor reports failure by returning, not by throwing, so this also runs after a failed
// set-up; hence the null checks. The explicit removals are needed because these three members are
// declared after the engine and so are destroyed before it, which would leave it with dangling
// pointers.
RunServices::~RunServices() {
    gameEngine.Shutdown();
    if (safePoints) {
        gameEngine.RemoveSubsystem(safePoints.get());
    }
    if (controlSettings) {
        gameEngine.RemoveSubsystem(controlSettings.get());
    }
    if (outputSettings) {
        gameEngine.RemoveSubsystem(outputSettings.get());
    }
}

// Settles on a back end first, since the audio system takes it by reference. `audioBackend`
// doubles as the marker: still null after the window's attempt, it means the null back end is to
// be used.
void RunServices::SetUpAudio(bool headless) {
    if (!headless) {
        QuietSoundLibraries(ResolveStateDirectory());
        auto openAl = std::make_unique<OpenAlBackend>();
        if (openAl->Available()) {
            audioBackend = std::move(openAl);
        } else {
            std::cerr << "strike30: audio: no sound device could be opened; playing without sound\n";
        }
    }
    // Headless runs never use OpenAL: its null device mixes on a wall clock, which is not repeatable.
    if (!audioBackend) {
        audioBackend = std::make_unique<NullAudioBackend>();
    }
    audioSystem = std::make_unique<AudioSystem>(*audioBackend);
    audioRuntime = std::make_unique<AudioRuntime>(gameEngine, *audioSystem);
}

// Having no asset registry is no failure: the run goes on without the clips service. With a
// registry, the clips must load or the whole set-up stops.
bool RunServices::LoadSoldierClips() {
    const AssetRegistry* assets = gameEngine.Get<AssetRegistry>();
    if (!assets) {
        return true;
    }
    std::string error;
    std::optional<SoldierClips> clips = SoldierClips::Load(assets->Root(), error);
    if (!clips) {
        setupError = DamagedInstall("generated animation " + error);
        return false;
    }
    // Moved out of the local optional to the heap, so the pointer given to the engine stays good
    // after this method returns.
    soldierClips = std::make_unique<SoldierClips>(*clips);
    gameEngine.Provide<SoldierClips>(soldierClips.get());
    return true;
}

// Settings given by --ads replace the defaults of the run's kind as a whole, so a headless run can
// have ads too. Text that does not parse ends the set-up instead of falling back to the defaults.
bool RunServices::SetUpAds(const CommandLine& cl) {
    AdsSettings settings = cl.headless ? AdsSettings::Off() : AdsSettings::Windowed();
    if (!cl.ads.empty()) {
        AdsSettingsParse parsed = ParseAdsSettings(cl.ads);
        if (!parsed.settings) {
            setupError = "--ads: " + parsed.error;
            return false;
        }
        settings = *parsed.settings;
    }
    // The SDK's fill draws come from the engine's ads stream, so --seed makes them repeatable.
    std::mt19937 random(uint32_t(gameEngine.Random(RandomSystem::Ads).Generator()()));
    adsSdk = std::make_unique<AdsSdk>(settings, random);
    gameEngine.Provide<AdsSdk>(adsSdk.get());
    adsRuntime = std::make_unique<AdsRuntime>(gameEngine, *adsSdk, audioSystem.get());
    AssetRegistry* assets = gameEngine.Get<AssetRegistry>();
    // Without an asset registry the overlay is still made, with null for both sprites.
    adOverlay = std::make_unique<AdOverlay>(
        gameEngine, *adsSdk, assets ? assets->Sprite("Graphics/UI/White") : nullptr,
        assets ? assets->Sprite("Graphics/GamesPromotion/Ads/Ad2") : nullptr);
    return true;
}

} // namespace s30
