// A second process for record tests: opens the store in a data directory, writes or reads entries,
// and either closes it properly or ends abruptly as a crash would.
//   PrefsProbe DIR write|crash int|float|text KEY VALUE   (float VALUE is its bit pattern in hex)
//   PrefsProbe DIR read KEY...                              prints "KEY int V", "KEY float 0xBITS",
//                                                           "KEY text V" or "KEY none" per key
#include "platform/prefs/SqlitePreferenceStore.h"

#include <bit>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int Usage() {
    std::cerr << "usage: PrefsProbe DIR write|crash int|float|text KEY VALUE | PrefsProbe DIR read KEY...\n";
    return 2;
}

void Print(const std::string& key, const std::optional<s30::PrefValue>& value) {
    std::cout << key << ' ';
    if (!value) {
        std::cout << "none";
    } else if (const int32_t* i = std::get_if<int32_t>(&*value)) {
        std::cout << "int " << *i;
    } else if (const float* f = std::get_if<float>(&*value)) {
        char bits[16];
        std::snprintf(bits, sizeof bits, "0x%08x", std::bit_cast<uint32_t>(*f));
        std::cout << "float " << bits;
    } else {
        std::cout << "text " << std::get<std::string>(*value);
    }
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    std::string mode = argv[2];
    s30::SqlitePreferenceStore store(argv[1]);
    if (mode == "read") {
        for (int i = 3; i < argc; ++i) {
            Print(argv[i], store.Peek(argv[i]));
        }
        return 0;
    }
    if ((mode != "write" && mode != "crash") || argc != 6) {
        return Usage();
    }
    std::string type = argv[3];
    std::string key = argv[4];
    std::string value = argv[5];
    if (type == "int") {
        store.SetInt(key, int32_t(std::stol(value)));
    } else if (type == "float") {
        store.SetFloat(key, std::bit_cast<float>(uint32_t(std::stoul(value, nullptr, 16))));
    } else if (type == "text") {
        store.SetString(key, value);
    } else {
        return Usage();
    }
    if (mode == "crash") {
        std::cout.flush();
        _exit(store.WriteFailures() == 0 ? 0 : 1); // no destructor: the commit stays in the log only
    }
    return store.WriteFailures() == 0 ? 0 : 1;
}
