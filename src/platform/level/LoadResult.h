#pragma once
// The outcome of reading outside input: a value, or an error message that says which file, where in
// it and what is wrong. Loaders return this instead of throwing, so a bad file never takes the game
// down.
#include <optional>
#include <string>
#include <utility>

namespace s30 {

template <class T> class LoadResult {
public:
    static LoadResult Success(T value) {
        LoadResult result;
        result.value = std::move(value);
        return result;
    }
    static LoadResult Failure(std::string message) {
        LoadResult result;
        result.error = std::move(message);
        return result;
    }

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only when Ok().
    T& Value() { return *value; }
    const T& Value() const { return *value; }
    // Empty when Ok().
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

} // namespace s30
