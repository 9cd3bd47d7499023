/*
 * Takes one run from its parsed options to an exit status. The configuration is read and a
 * benchmark request checked first; then a heap-held GameRun gathers the folder lock, the services
 * and the console, and one AppContext ties these together for the commands. The run then goes one
 * of three ways: a benchmark or campaign, the window's loop, or headless commands from the
 * autoexec, script files, + commands and standard input in that order. Outside the browser a log
 * file is set up around all of this.
 */
#include "app/App.h"

#include <SDL.h>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/AppContext.h"
#include "app/FocusPause.h"
#include "app/RunServices.h"
#include "app/ScriptFiles.h"
#include "app/WindowedRun.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "app/bench/BenchmarkRun.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/os/DataDirectory.h"
#include "platform/os/DataFolderLock.h"
#include "platform/os/GameFiles.h"
#include "platform/os/LogFile.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/GameConfig.h"
#include "scenes/SceneTable.h"
#include <spdlog/spdlog.h>

namespace s30 {

namespace {

// One copy of the game per record: a second one would write its own balances over the first's.
bool SecondCopy(const DataFolderLock& lock, const std::filesystem::path& folder, bool windowed) {
    // A folder that cannot be locked only earns a warning and the run goes on; a lock held by a
    // peer is what ends it.
    if (lock.Status() == DataFolderLock::State::Unlockable) {
        std::cerr << "strike30: record: " << lock.Problem()
                  << "; another copy of the game on this record would not be stopped\n";
    }
    if (lock.Status() != DataFolderLock::State::TakenByPeer) {
        return false;
    }
    const std::string message = "strike30: already running on the record in " + folder.string();
    std::cerr << message << "\n";
    if (windowed) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Strike30", message.c_str(), nullptr);
    }
    return true;
}

// Everything one run keeps until it ends. It is held on the heap: in the browser the frame loop
// runs from the page's animation frames after the call that starts it has given up its stack.
struct GameRun {
    // Members are initialised in the order they are declared, so cl must stay ahead of dataFolder,
    // and dataFolder ahead of lock: each is built from the one before.
    GameRun(const CommandLine& commandLine, GameConfig gameConfig)
        : cl(commandLine), config(std::move(gameConfig)), dataFolder(ResolveDataDirectory(cl.dataDir)),
          lock(dataFolder) {}

    CommandLine cl;
    GameConfig config;
    std::filesystem::path dataFolder;
    DataFolderLock lock;
    // Destruction runs backwards from focus, so the console and the context go before the services
    // they borrow from, and the lock object outlasts them all. Keep this order when adding
    // members.
    std::unique_ptr<RunServices> services;
    // The campaign reads the console's answers back rather than printing them.
    std::ostringstream answers;
    std::unique_ptr<Console> console;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<FocusPause> focus;
};

std::ostream& ConsoleOutput(GameRun& run) {
#ifdef __EMSCRIPTEN__
    if (!run.cl.headless) {
        return PageConsoleOutput();
    }
#endif
    return run.cl.campaign ? static_cast<std::ostream&>(run.answers) : std::cout;
}

// Outside the browser build the parameter is not read, hence the attribute.
std::ostream& ConsoleErrors([[maybe_unused]] GameRun& run) {
#ifdef __EMSCRIPTEN__
    if (!run.cl.headless) {
        return PageConsoleErrors();
    }
#endif
    return std::cerr;
}

// Exit status 2 stands for a set-up error, 1 for a second copy or a failed console command or
// script file; a benchmark or windowed run supplies its own status.
int RunGameLogged(const CommandLine& commandLine) {
    std::string error;
    const std::string configPath = commandLine.configFile.empty()
                                       ? (GameFilesRoot() / "data" / "config.json").string()
                                       : commandLine.configFile;
    auto config = LoadGameConfig(configPath, error);
    if (!config) {
        std::cerr << "strike30: configuration: " << error << "\n";
        return 2;
    }
    // Asked before GameRun is built, so a refused benchmark resolves no data folder and attempts
    // no lock.
    if (const std::string refusal = BenchmarkRun::Refusal(commandLine); !refusal.empty()) {
        std::cerr << "strike30: " << refusal << "\n";
        return 2;
    }
    auto run = std::make_unique<GameRun>(commandLine, std::move(*config));
    // From here on the run's own copy is used, which lives as long as the objects that may refer
    // to it.
    const CommandLine& cl = run->cl;
    spdlog::info("started {}; game files in {}, record in {}", cl.headless ? "headless" : "in a window",
                 GameFilesRoot().string(), run->dataFolder.string());
    // This has to come before RunServices, which owns the preference store: a second copy leaves
    // without having created one.
    if (SecondCopy(run->lock, run->dataFolder, !cl.headless)) {
        return 1;
    }
    run->services = std::make_unique<RunServices>(cl, run->config);
    RunServices& services = *run->services;
    if (!services.error().empty()) {
        std::cerr << "strike30: " << services.error() << "\n";
        return 2;
    }
    Engine& engine = services.engine();
    PreferenceStore& prefs = services.prefs();

    run->console = std::make_unique<Console>(ConsoleOutput(*run), ConsoleErrors(*run));
    Console& console = *run->console;
    std::ostringstream& answers = run->answers;
    // AppContext is filled by braces: the three references are bound here, and the other fields
    // keep their defaults until set below.
    run->context.reset(new AppContext{engine, console, prefs});
    AppContext& context = *run->context;
    context.headless = cl.headless;
    run->focus = std::make_unique<FocusPause>(engine, prefs);
    context.focus = run->focus.get();
    context.bot = &services.bot();
    // The step is fixed and takes no notice of the clock: 60 calls advance the engine by one
    // second.
    context.runFrame = [&engine] { engine.Frame(1.0 / 60.0); };
    RegisterAllCommands(context);

    RegisterScenes(engine);
    if (cl.campaign || !cl.bench.empty()) {
        const int status = BenchmarkRun::Run(services, console, cl, answers);
        prefs.SafePoint();
        return status;
    }
    // Starting on scene 0 skips this; any other first scene finds the persistent objects already
    // made when it loads.
    if (cl.scene != 0) {
        CreatePersistentObjects(engine);
    }
    engine.LoadSceneNow(cl.scene);
    if (!cl.headless) {
        const int status = RunWindowed(services, console, context, cl);
        prefs.SafePoint();
        return status;
    }

    RunAutoexec(console);
    bool setupFailed = false;
    for (const auto& file : cl.execFiles) {
        if (engine.QuitRequested()) {
            break;
        }
        std::string scriptError;
        const auto lines = ReadScriptFile(file, scriptError);
        if (!lines) {
            std::cerr << "strike30: " << scriptError << "\n";
            // An unreadable script does not stop the later ones, but the exit status becomes 1 at
            // the end.
            setupFailed = true;
            continue;
        }
        for (const std::string& line : *lines) {
            if (engine.QuitRequested()) {
                break;
            }
            console.Execute(line);
        }
    }
    for (const auto& command : cl.commands) {
        if (engine.QuitRequested()) {
            break;
        }
        console.Execute(command);
    }
    std::string line;
    // Quit is tested before the read, so a run ended by +quit does not wait for a line on standard
    // input.
    while (!engine.QuitRequested() && std::getline(std::cin, line)) {
        console.Execute(line);
    }
    prefs.SafePoint();
    return console.anyFailed() || setupFailed ? 1 : 0;
}

} // namespace

int RunGame(const CommandLine& cl) {
#ifdef __EMSCRIPTEN__
    // A page has no files to keep a log in: its standard error is the browser's console.
    return RunGameLogged(cl);
#else
    spdlog::level::level_enum logLevel = spdlog::level::info;
    LogFile::ParseLevel(cl.logLevel, logLevel);
    // The log outlives RunGameLogged, so the teardown of the run's objects and the final status
    // line still fall within its life.
    const LogFile log(ResolveStateDirectory() / "strike30.log", logLevel);
    if (!log.problem().empty()) {
        std::cerr << "strike30: " << log.problem() << "; the run goes on without one\n";
    }
    const int status = RunGameLogged(cl);
    spdlog::info("run ended with exit status {}", status);
    return status;
#endif
}

} // namespace s30
