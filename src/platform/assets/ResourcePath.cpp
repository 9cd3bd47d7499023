/*
 * Checks resource paths as plain text, without touching the disk, and prepares them for messages
 * and names. Problem returns the first fault found, or an empty string.
 */
#include "platform/assets/ResourcePath.h"

#include <cstdio>

namespace s30 {

std::string ResourcePath::Problem(std::string_view path) {
    if (path.empty()) {
        return "empty path";
    }
    if (path.front() == '/') {
        return "absolute path";
    }
    for (char c : path) {
        // Where char is signed, bytes from 0x80 up would be negative and be taken for control
        // characters.
        unsigned char u = static_cast<unsigned char>(c);
        if (u == 0) {
            return "NUL character";
        }
        if (u < 0x20 || u == 0x7f) {
            return "control character";
        }
        if (c == '\\') {
            return "backslash";
        }
    }
    // Refuses two dots anywhere, so "a..b" fails too.
    if (path.find("..") != std::string_view::npos) {
        return "\"..\" in path";
    }
    if (path.back() == '/' || path.find("//") != std::string_view::npos) {
        return "empty path component";
    }
    return "";
}

std::string ResourcePath::Printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            // A newline becomes the four characters \x0a, which keeps a message on one line.
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ResourcePath::Name(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace s30
