#pragma once

// A value, or the message that says why there is none:
//
//     engine::Result<Json> ParseJson(std::string_view text)
//     {
//         try {
//             return Json::parse(text);
//         } catch (const nlohmann::json::exception& e) {
//             return engine::Failure(e.what());
//         }
//     }
//
//     const engine::Result<Json> json = ParseJson(text);
//     if (!json)
//         Log::Error("not JSON: " + json.error());
//     else
//         Use(json.value()); // or json->at("key"), *json
//
// Result<void> is a check that passed or failed with a message. Reaching for the value of a failure is a
// mistake of the caller and throws std::logic_error with the failure's message.

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// The error side of a Result: what went wrong, readable by a player or a maintainer.
struct Failure {
    explicit Failure(std::string text) : message(std::move(text)) {}
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state(std::in_place_index<1>, std::move(failure.message)) {}

    bool ok() const { return state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return Checked(); }
    const T& value() const& { return Checked(); }
    T&& value() && { return std::move(Checked()); }
    // value(), as for std::optional.
    T& operator*() & { return Checked(); }
    const T& operator*() const& { return Checked(); }
    T* operator->() { return &Checked(); }
    const T* operator->() const { return &Checked(); }

    // The failure's message; empty when there is a value.
    const std::string& error() const
    {
        static const std::string none;
        return ok() ? none : std::get<1>(state);
    }

    // True when there is a value and it equals `other`, as for std::optional.
    friend bool operator==(const Result& result, const T& other) { return result.ok() && result.value() == other; }

private:
    T& Checked()
    {
        ThrowIfFailed();
        return std::get<0>(state);
    }
    const T& Checked() const
    {
        ThrowIfFailed();
        return std::get<0>(state);
    }
    void ThrowIfFailed() const
    {
        if (!ok())
            throw std::logic_error("a failed result holds no value: " + std::get<1>(state));
    }

    std::variant<T, std::string> state;
};

template <>
class Result<void> {
public:
    // Passed.
    Result() = default;
    Result(Failure failure) : failed(true), message(std::move(failure.message)) {}

    bool ok() const { return !failed; }
    explicit operator bool() const { return ok(); }
    // Throws std::logic_error with the message when the check failed.
    void value() const
    {
        if (failed)
            throw std::logic_error("a failed result holds no value: " + message);
    }
    const std::string& error() const { return message; }

private:
    bool failed = false;
    std::string message;
};

} // namespace engine
