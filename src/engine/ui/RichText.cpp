#include "engine/ui/RichText.h"

#include "engine/base/compat/CharConv.h"

#include <cmath>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view text)
{
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// The styles open at a point of the text: one stack per tag, so each closing tag ends its own kind.
class StyleStack {
public:
    TextStyle Current() const
    {
        TextStyle style;
        style.bold = bold > 0;
        if (!colors.empty())
            style.color = colors.back();
        if (!sizes.empty())
            style.size = sizes.back();
        if (!links.empty())
            style.link = links.back();
        return style;
    }

    // Applies the tag (the text between '<' and '>'); false when it is not a tag this class knows.
    bool Apply(std::string_view tag, std::vector<std::string>& linkIds)
    {
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b")
            return bold > 0 && (--bold, true);
        if (tag == "/color")
            return Pop(colors);
        if (tag == "/size")
            return Pop(sizes);
        if (tag == "/link")
            return Pop(links);

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquote(tag.substr(equals + 1));
        if (name == "color") {
            const std::optional<Color> color = ParseHexColor(value);
            if (!color)
                return false;
            colors.push_back(*color);
            return true;
        }
        if (name == "size") {
            const std::optional<float> size = ParseSize(value);
            if (!size)
                return false;
            sizes.push_back(*size);
            return true;
        }
        if (name == "link") {
            links.push_back(static_cast<int>(linkIds.size()));
            linkIds.emplace_back(value);
            return true;
        }
        return false;
    }

private:
    template <class T>
    static bool Pop(std::vector<T>& stack)
    {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
};

void Append(RichText& result, const TextStyle& style, std::string_view utf8)
{
    if (utf8.empty())
        return;
    if (result.runs.empty() || !(result.runs.back().style == style))
        result.runs.push_back({{}, style});
    result.runs.back().text += DecodeUtf8(utf8);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RichText RichText::Parse(std::string_view utf8, bool rich)
{
    RichText result;
    if (!rich) {
        Append(result, {}, utf8);
        return result;
    }
    StyleStack styles;
    size_t textStart = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = utf8.find('>', i + 1);
        if (close == std::string_view::npos)
            break;
        const std::string_view tag = utf8.substr(i + 1, close - i - 1);
        const TextStyle before = styles.Current();
        if (styles.Apply(tag, result.links)) {
            Append(result, before, utf8.substr(textStart, i - textStart));
            i = close + 1;
            textStart = i;
        } else {
            ++i; // not a tag: the '<' is text
        }
    }
    Append(result, styles.Current(), utf8.substr(textStart));
    return result;
}

std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string result;
    result.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        }
        bool valid = length > 0 && i + static_cast<size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (!valid) {
            result.push_back(Replacement);
            ++i;
            continue;
        }
        result.push_back(code);
        i += static_cast<size_t>(length);
    }
    return result;
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        const int high = HexDigit(text[1 + c * 2]);
        const int low = HexDigit(text[2 + c * 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
