#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The words of one script line as a verb's parser reads them (ScriptCommand.cpp). Every failure throws
// ScriptError as "line N 'TEXT': PROBLEM; usage: USAGE" (a wrong number of words as "line N 'TEXT': expected
// 'USAGE'"), a long line and a long word quoted by their start.
class ScriptLine {
public:
    // text is the line without surrounding blanks, its first word the verb whose usage is given.
    ScriptLine(std::string_view text, int number, std::string_view usage);

    size_t WordCount() const { return words.size(); }
    std::string_view Word(size_t i) const { return words[i]; }

    // Fails with "expected 'USAGE'" unless the line has from least to most words, the verb included.
    void ExpectWords(size_t least, size_t most) const;
    void ExpectWords(size_t count) const { ExpectWords(count, count); }
    void ExpectWordsAtLeast(size_t least) const { ExpectWords(least, std::numeric_limits<size_t>::max()); }

    // Word i as a whole number from least to most; what names it in messages ("N").
    int Integer(size_t i, std::string_view what, int least, int most) const;
    // Word i as a finite decimal number from least to most.
    double Decimal(size_t i, std::string_view what, double least, double most) const;
    // Word i as a name of at most ScriptCommand::MaxNameLength bytes.
    std::string Name(size_t i, std::string_view what) const;
    // Everything after the verb, as written (a path or an object name may hold blanks), of at most
    // mostBytes.
    std::string Rest(std::string_view what, size_t mostBytes) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[noreturn]] void FailOutOfRange(std::string_view what, double least, double most) const;
    [[noreturn]] void Throw(std::string_view problem) const;

    std::string_view text;
    int number;
    std::string_view usage;
    std::vector<std::string_view> words;
};

} // namespace engine
