namespace s30 {
const char* GameVersion() { return "0.1.0"; }
} // namespace s30
