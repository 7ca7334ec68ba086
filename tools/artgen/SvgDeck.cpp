#include "SvgDeck.h"

#include <librsvg/rsvg.h>

#include <condition_variable>
#include <mutex>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

std::string SvgName(CardId card)
{
    static const char* suits[] = {"heart", "diamond", "spade", "club"};
    static const char* courts[] = {"jack", "queen", "king"};
    const std::string rank = IsCourt(card.rank) ? courts[card.rank - Jack] : std::to_string(card.rank + 1);
    return std::string(suits[static_cast<int>(card.suit)]) + "_" + rank;
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string() +
                                 " (the build fetches svg-cards with npm; or pass --svg-cards DIR)");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReplaceOnce(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        throw std::runtime_error("svg-cards: unexpected document (looking for " + from + ")");
    text.replace(at, from.size(), to);
}

// A use of one half of a court figure: `<use xlink:href="#king_2" ...`, as a direct child of a card.
bool IsFigureHalf(const std::string& line)
{
    for (const char* court : {"king", "queen", "jack"}) {
        const std::string prefix = std::string("      <use xlink:href=\"#") + court + "_";
        if (line.rfind(prefix, 0) == 0 && line.size() > prefix.size() + 1 && line[prefix.size()] >= '1' &&
            line[prefix.size()] <= '4' && line[prefix.size() + 1] == '"')
            return true;
    }
    return false;
}

// The figure of a court card: its group with only the figure halves and the sash between them, without
// the card base, the frame, the large corner suits and the indices. The deck's indented file puts each
// child of a card group on its own line, six blanks deep.
std::string FigureGroup(const std::string& document, const std::string& name)
{
    const std::string open = "<g id=\"" + name + "\"";
    const size_t start = document.find(open);
    const size_t end = document.find("\n    </g>", start);
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error("svg-cards: no card " + name);
    std::istringstream lines(document.substr(start, end - start));
    std::string line;
    std::getline(lines, line);
    std::string group = line + "\n";
    ReplaceOnce(group, "id=\"" + name + "\"", "id=\"figure_" + name + "\"");
    bool inSash = false;
    int kept = 0;
    while (std::getline(lines, line)) {
        if (inSash) {
            group += line + "\n";
            inSash = line != "      </g>";
        } else if (line.rfind("      <g transform=\"matrix(", 0) == 0) {
            group += line + "\n";
            inSash = true;
        } else if (IsFigureHalf(line)) {
            group += line + "\n";
            ++kept;
        }
    }
    if (kept != 2)
        throw std::runtime_error("svg-cards: unexpected figure in " + name);
    return group + "    </g>\n";
}

std::string BuildDocument(std::string svg)
{
    // Our faces draw their own border; the deck's base keeps its white fill only.
    ReplaceOnce(svg, "style=\"fill:#FFFFFF;stroke:#000000;stroke-width:2.5\"", "style=\"fill:#FFFFFF;stroke:none\"");
    std::string figures;
    std::string shown;
    for (CardId card : AllCards()) {
        const std::string name = SvgName(card);
        shown += "  <use id=\"show_" + name + "\" xlink:href=\"#" + name + "\"/>\n";
        if (IsCourt(card.rank)) {
            figures += FigureGroup(svg, name);
            shown += "  <use id=\"show_figure_" + name + "\" xlink:href=\"#figure_" + name + "\"/>\n";
        }
    }
    for (const char* fill : {SvgDeck::BlueBack, SvgDeck::RedBack})
        shown += "  <use id=\"show_back_" + std::string(fill + 1) + "\" xlink:href=\"#back\" style=\"fill:" + fill +
                 "\"/>\n";
    ReplaceOnce(svg, "  </defs>\n", figures + "  </defs>\n" + shown);
    return svg;
}

// The frame of a court card's picture in the deck's card units; the figure fills it.
constexpr double FrameLeft = 9.25;
constexpr double FrameTop = 4.85;
constexpr double FrameWidth = 151.57;

} // namespace

// Parsed copies of the document, one per thread that is rendering at the moment. Their number is
// capped: librsvg shapes the indices' text through one process-wide font map, so more parallel
// renderers only wait for each other, and each copy costs a parse.
struct SvgDeck::Documents {
    static constexpr size_t MaxDocuments = 4;
    std::mutex mutex;
    std::condition_variable released;
    std::vector<RsvgHandle*> idle;
    size_t created = 0;

    ~Documents()
    {
        for (RsvgHandle* handle : idle)
            g_object_unref(handle);
    }
};

SvgDeck::SvgDeck(const std::filesystem::path& packageFolder)
    : document(BuildDocument(ReadFile(packageFolder / "svg-cards-indented.svg"))),
      documents(std::make_unique<Documents>())
{
}

SvgDeck::~SvgDeck() = default;

void SvgDeck::RenderLayer(cairo_t* cr, const std::string& id) const
{
    RsvgHandle* handle = nullptr;
    {
        std::unique_lock lock(documents->mutex);
        documents->released.wait(lock, [&] { return !documents->idle.empty() || documents->created < Documents::MaxDocuments; });
        if (!documents->idle.empty()) {
            handle = documents->idle.back();
            documents->idle.pop_back();
        } else {
            ++documents->created;
        }
    }
    GError* error = nullptr;
    if (!handle) {
        handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
        if (!handle) {
            const std::string message = error ? error->message : "unknown error";
            g_clear_error(&error);
            std::lock_guard lock(documents->mutex);
            --documents->created;
            documents->released.notify_one();
            throw std::runtime_error("svg-cards: cannot parse the deck: " + message);
        }
    }
    const RsvgRectangle viewport{0, 0, NaturalWidth, NaturalHeight};
    const std::string layer = "#show_" + id;
    const bool drawn = rsvg_handle_render_layer(handle, cr, layer.c_str(), &viewport, &error);
    {
        std::lock_guard lock(documents->mutex);
        documents->idle.push_back(handle);
    }
    documents->released.notify_one();
    if (!drawn) {
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("svg-cards: cannot draw " + id + ": " + message);
    }
}

void SvgDeck::RenderCard(cairo_t* cr, CardId card, double width, double height) const
{
    cairo_save(cr);
    cairo_scale(cr, width / NaturalWidth, height / NaturalHeight);
    RenderLayer(cr, SvgName(card));
    cairo_restore(cr);
}

void SvgDeck::RenderBack(cairo_t* cr, const std::string& fill, double width, double height) const
{
    cairo_save(cr);
    cairo_scale(cr, width / NaturalWidth, height / NaturalHeight);
    RenderLayer(cr, "back_" + fill.substr(1));
    cairo_restore(cr);
}

void SvgDeck::RenderFigure(cairo_t* cr, CardId court, const FigurePlacement& placement) const
{
    cairo_save(cr);
    cairo_rectangle(cr, placement.clipX, placement.clipY, placement.clipWidth, placement.clipHeight);
    cairo_clip(cr);
    const double scale = placement.frameWidth / FrameWidth;
    cairo_translate(cr, placement.frameX, placement.frameY);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -FrameLeft, -FrameTop);
    RenderLayer(cr, "figure_" + SvgName(court));
    cairo_restore(cr);
}

} // namespace artgen
