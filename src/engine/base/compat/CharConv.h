#pragma once

// <charconv>, with the floating-point std::to_chars (shortest form, float only) and std::from_chars (float and
// double, general format) where the standard library lacks them (the web build's C++ library).
//
// The shortest form is found through the C library: the fewest significant digits (1 to 9) whose correctly
// rounded value reads back as the same float are the digits the standard's shortest form has; they are then
// written in fixed or scientific notation, whichever is shorter, fixed on a tie, as the standard asks (a
// whole number in fixed notation with all its exact digits).
#include <charconv>
#include <version>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

// Always compiled, so the desktop build's tests can hold these against its standard library's.
namespace engine::compat {

inline std::to_chars_result Copy(char* first, char* last, const std::string& text)
{
    if (last - first < static_cast<std::ptrdiff_t>(text.size()))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The shortest form of a finite, non-zero value's magnitude.
inline std::string Shortest(float magnitude)
{
    char buffer[32];
    int precision = 1;
    for (; precision < 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
        if (std::strtof(buffer, nullptr) == magnitude)
            break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
    // buffer is d[.ddd]e±XX: the digits and the decimal exponent of the first one.
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1)
        scientific += "." + digits.substr(1);
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += buffer;

    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    else if (exponent + 1 >= count) {
        // A whole number in fixed notation shows the float's exact value, not the shortest digits padded.
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
        fixed = buffer;
    }
    else
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

// The longest run at first that the general format accepts: [-] digits [. digits] [e [±] digits], or inf,
// infinity, nan; no leading blanks or plus sign, unlike std::strtod.
inline size_t GeneralLength(const char* first, const char* last)
{
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    const auto word = [&](const char* w) {
        const size_t n = std::strlen(w);
        if (static_cast<size_t>(last - p) < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != w[i])
                return false;
        return true;
    };
    if (word("infinity"))
        return static_cast<size_t>(p + 8 - first);
    if (word("inf") || word("nan"))
        return static_cast<size_t>(p + 3 - first);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* mantissa = p;
    while (p != last && isDigit(*p))
        ++p;
    if (p != last && *p == '.')
        for (++p; p != last && isDigit(*p); ++p) {}
    if (p - mantissa == 0 || (p - mantissa == 1 && *mantissa == '.'))
        return 0;
    if (p != last && (*p | 0x20) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q))
                ++q;
            p = q;
        }
    }
    return static_cast<size_t>(p - first);
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value)
{
    const size_t length = GeneralLength(first, last);
    if (length == 0)
        return {first, std::errc::invalid_argument};
    const std::string text(first, length);
    errno = 0;
    char* end = nullptr;
    const T parsed = std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) // past the type's range, or below its least
        return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + (end - text.c_str()), std::errc()};
}

inline std::to_chars_result ToChars(char* first, char* last, float value)
{
    if (std::isnan(value))
        return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isinf(value))
        text += "inf";
    else if (value == 0)
        text += "0";
    else
        text += Shortest(std::fabs(value));
    return Copy(first, last, text);
}

} // namespace engine::compat

#if !defined(__cpp_lib_to_chars)
namespace std {

inline to_chars_result to_chars(char* first, char* last, float value)
{
    return engine::compat::ToChars(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value)
{
    return engine::compat::FromChars(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value)
{
    return engine::compat::FromChars(first, last, value);
}

} // namespace std
#endif
