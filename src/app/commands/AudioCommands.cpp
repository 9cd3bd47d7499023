// Console commands over audio: every play, one-shot, pause and stop asked of any source.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace s30 {

void RegisterAudioCommands(AppContext& c) {
    c.console.Register("audio", "audio log", [&c](const CommandArgs& a) {
        if (a.size() != 1 || a[0] != "log") {
            throw ConsoleError{"usage: audio log"};
        }
        if (AudioSystem* audio = c.engine.Get<AudioSystem>()) {
            for (const AudioLogEntry& entry : audio->Log().Entries()) {
                c.console.Print(std::string(AudioVerbName(entry.verb)) + " " + entry.owner + " " +
                                entry.clip);
            }
        }
    });
    c.logClearers.push_back([&c] {
        if (AudioSystem* audio = c.engine.Get<AudioSystem>()) {
            audio->Log().Clear();
        }
    });
}

} // namespace s30
