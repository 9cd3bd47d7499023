// Console commands over audio: every play, one-shot, pause and stop asked of any source, and the
// level a source sounds at.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "app/console/ConsolePaths.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {

namespace {
// Registers the `audio` command, which prints either the audio system's log, one line per entry,
// or the gain of the source on a named object. Both forms look their target up in the engine at
// the moment they run, through the borrowed context, so that context must outlive the registered
// handlers. The clearer added to logClearers is what lets `log clear` empty this log.
constexpr const char* kUsage = "audio log|gain PATH";
} // namespace

void RegisterAudioCommands(AppContext& c) {
    c.console.Register("audio", kUsage, [&c](const CommandArgs& a) {
        if (a.size() == 1 && a[0] == "log") {
            // With no audio system the log form prints nothing and still succeeds, whereas `gain`
            // throws when the object has no source.
            if (AudioSystem* audio = c.engine.Get<AudioSystem>()) {
                for (const AudioLogEntry& entry : audio->Log().Entries()) {
                    c.console.Print(std::string(AudioVerbName(entry.verb)) + " " + entry.owner + " " +
                                    entry.clip);
                }
            }
            return;
        }
        if (a.size() == 2 && a[0] == "gain") {
            GameObject& o = ResolvePath(c.engine, a[1]);
            const AudioSource* source = o.GetComponent<AudioSource>();
            if (!source) {
                throw ConsoleError{o.Path() + " has no audio source"};
            }
            c.console.Print(FormatFloat(source->Gain()));
            return;
        }
        throw ConsoleError{std::string("usage: ") + kUsage};
    });
    c.logClearers.push_back([&c] {
        if (AudioSystem* audio = c.engine.Get<AudioSystem>()) {
            audio->Log().Clear();
        }
    });
}

} // namespace s30
