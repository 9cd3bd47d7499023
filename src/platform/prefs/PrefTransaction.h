#pragma once
// One game action's writes to the preference store as a single commit: begun on construction,
// committed when the outermost transaction on the store goes out of scope.
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

class PrefTransaction {
public:
    explicit PrefTransaction(PreferenceStore& store) : store(store) { store.BeginTransaction(); }
    ~PrefTransaction() { store.CommitTransaction(); }
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;

private:
    PreferenceStore& store;
};

} // namespace s30
