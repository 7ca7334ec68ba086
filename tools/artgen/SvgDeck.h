#pragma once

#include "Cards.h"

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace artgen {

// The svg-cards deck (LGPL-2.1, credited in CREDITS), read from its package folder and rendered with
// librsvg. Its cards keep their own drawing; only the outline of the card base is removed, so that our
// faces share one border and corner. The court figures can also be drawn alone, without their frame and
// corner indices, for the faces that draw their own indices around them.
//
// Safe to use from several threads: each render borrows a parsed document of its own.
class SvgDeck {
public:
    // Throws std::runtime_error when the package folder lacks the deck or the deck is not the one
    // this program knows how to take apart.
    explicit SvgDeck(const std::filesystem::path& packageFolder);
    ~SvgDeck();
    SvgDeck(const SvgDeck&) = delete;
    SvgDeck& operator=(const SvgDeck&) = delete;

    // Back colours the deck renders; its back is one drawing tinted by a fill colour.
    static constexpr const char* BlueBack = "#1f5fd6";
    static constexpr const char* RedBack = "#c0262d";

    // The whole card stretched to width x height at the origin.
    void RenderCard(cairo_t* cr, CardId card, double width, double height) const;
    void RenderBack(cairo_t* cr, const std::string& fill, double width, double height) const;
    // A court figure alone, clipped to the rectangle `clip`: the figure's frame (FigureAspect wide for a
    // height of 1) is drawn `frameWidth` wide with its top-left corner at (frameX, frameY).
    struct FigurePlacement {
        double clipX, clipY, clipWidth, clipHeight;
        double frameX, frameY, frameWidth;
    };
    void RenderFigure(cairo_t* cr, CardId court, const FigurePlacement& placement) const;
    static constexpr double FigureAspect = 151.57 / 233.94;

    // Natural size of a card of the deck, in its own units.
    static constexpr double NaturalWidth = 169.075;
    static constexpr double NaturalHeight = 244.640;

private:
    struct Documents;
    void RenderLayer(cairo_t* cr, const std::string& id) const;

    std::string document;
    std::unique_ptr<Documents> documents;
};

} // namespace artgen
