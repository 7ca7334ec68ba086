/*
 * Splits a script line into words and reads them as bounded numbers, as names or as the rest of
 * the line. ExpectWords has to come first, since the readers index the word list unchecked.
 * Failures end in Throw, which puts the line's label in front and throws ScriptError, so a reader
 * that returns has given a value within its bounds.
 */
#include "engine/script/ScriptLine.h"

#include "engine/base/compat/CharConv.h"
#include "engine/script/ScriptCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

} // namespace

ScriptLine::ScriptLine(std::string_view text, int number, std::string_view usage)
    : text(text), number(number), usage(usage), words(Words(text))
{
}

void ScriptLine::ExpectWords(size_t least, size_t most) const
{
    // Throw rather than Fail, which would add the usage a second time.
    if (words.size() < least || words.size() > most)
        Throw(fmt::format("expected '{}'", usage));
}

int ScriptLine::Integer(size_t i, std::string_view what, int least, int most) const
{
    const std::string_view word = words[i];
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Asked before the syntax check, so that a number too big for long long is reported as out of
    // range and not as malformed.
    if (error == std::errc::result_out_of_range)
        FailOutOfRange(what, least, most);
    if (error != std::errc() || end != word.data() + word.size())
        Fail(fmt::format("{} {} is not a whole number", what, ScriptQuote(word)));
    if (value < least || value > most)
        FailOutOfRange(what, least, most);
    return static_cast<int>(value);
}

double ScriptLine::Decimal(size_t i, std::string_view what, double least, double most) const
{
    const std::string_view word = words[i];
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range)
        FailOutOfRange(what, least, most);
    // from_chars reads 'inf' and 'nan' too. A NaN would slip through the range check below, since
    // both comparisons are false for it.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Fail(fmt::format("{} {} is not a number", what, ScriptQuote(word)));
    if (value < least || value > most)
        FailOutOfRange(what, least, most);
    return value;
}

std::string ScriptLine::Name(size_t i, std::string_view what) const
{
    if (words[i].size() > ScriptCommand::MaxNameLength)
        Fail(fmt::format("{} {} is longer than {} bytes", what, ScriptQuote(words[i]), ScriptCommand::MaxNameLength));
    return std::string(words[i]);
}

std::string ScriptLine::Rest(std::string_view what, size_t mostBytes) const
{
    // The words are views into text, so the pointer difference is the verb's offset. For 'press
    // New game' the sum is 5, and what follows keeps its inner blanks exactly as written.
    const size_t afterVerb = static_cast<size_t>(words[0].data() - text.data()) + words[0].size();
    std::string_view rest = text.substr(afterVerb);
    // With nothing after the verb the search gives npos; min turns that into the whole length, so
    // the result is empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (rest.size() > mostBytes)
        Fail(fmt::format("{} {} is longer than {} bytes", what, ScriptQuote(rest), mostBytes));
    return std::string(rest);
}

void ScriptLine::Fail(std::string_view problem) const
{
    Throw(fmt::format("{}; usage: {}", problem, usage));
}

void ScriptLine::FailOutOfRange(std::string_view what, double least, double most) const
{
    Fail(fmt::format("{} must be from {} to {}", what, least, most));
}

void ScriptLine::Throw(std::string_view problem) const
{
    throw ScriptError(fmt::format("{}: {}", ScriptLineLabel(number, text), problem));
}

} // namespace engine
