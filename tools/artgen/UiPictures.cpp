// Coloured pictures of the interface: coin, tick, the daily bonus chest, the result screen's rays, a
// glow, and the two pictures attached when sharing.
#include "CardArt.h"
#include "SvgDeck.h"
#include "UiArt.h"

#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double Pi = std::numbers::pi;
const std::string Section = "UI pictures";

constexpr Colour Wood = Colour::Hex(0xa0582a);
constexpr Colour WoodDark = Colour::Hex(0x6e3717);
constexpr Colour Gold = Colour::Hex(0xf2bd32);
constexpr Colour GoldDark = Colour::Hex(0xc98a12);

void GoldBand(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_rectangle(cr, x, y, w, h);
    SetSource(cr, Pattern::Linear(x, 0, x + w, 0, {{0, GoldDark}, {0.35, Colour::Hex(0xffe07a)}, {1, GoldDark}}));
    cairo_fill(cr);
}

// The chest's box, the lower part, with planks, gold bands and a shadow on the ground.
void ChestBody(cairo_t* cr)
{
    Ellipse(cr, 128, 228, 96, 14);
    SetColour(cr, Black.WithAlpha(0.25));
    cairo_fill(cr);
    RoundedRect(cr, 38, 122, 180, 104, 10);
    SetSource(cr, Pattern::Linear(0, 122, 0, 226, {{0, Wood.Lighter(0.1)}, {1, WoodDark}}));
    cairo_fill(cr);
    SetColour(cr, WoodDark.WithAlpha(0.6));
    cairo_set_line_width(cr, 3);
    for (double y : {156.0, 190.0}) {
        cairo_move_to(cr, 40, y);
        cairo_line_to(cr, 216, y);
    }
    cairo_stroke(cr);
    GoldBand(cr, 60, 122, 18, 104);
    GoldBand(cr, 178, 122, 18, 104);
    RoundedRect(cr, 34, 212, 188, 16, 6);
    SetSource(cr, Pattern::Linear(0, 212, 0, 228, {{0, Colour::Hex(0xffe07a)}, {1, GoldDark}}));
    cairo_fill(cr);
}

void LockPlate(cairo_t* cr, double cx, double cy)
{
    RoundedRect(cr, cx - 16, cy - 14, 32, 36, 7);
    SetSource(cr, Pattern::Linear(0, cy - 14, 0, cy + 22, {{0, Colour::Hex(0xffe48a)}, {1, GoldDark}}));
    cairo_fill(cr);
    Circle(cr, cx, cy + 1, 5);
    cairo_move_to(cr, cx - 3, cy + 3);
    cairo_line_to(cr, cx + 3, cy + 3);
    cairo_line_to(cr, cx + 4, cy + 14);
    cairo_line_to(cr, cx - 4, cy + 14);
    cairo_close_path(cr);
    SetColour(cr, Colour::Hex(0x5a2e10));
    cairo_fill(cr);
}

// Both chest pictures put the box at the same place, so that swapping them opens the chest in place;
// the whole drawing sits a little above the middle, leaving room for the lid to open.
constexpr double ChestLift = -8;

void ChestClosed(Image& image)
{
    Canvas cr(image);
    cairo_translate(cr, 0, ChestLift);
    ChestBody(cr);
    // The lid: a rounded vault over the box.
    cairo_move_to(cr, 34, 126);
    cairo_line_to(cr, 34, 96);
    cairo_curve_to(cr, 34, 46, 222, 46, 222, 96);
    cairo_line_to(cr, 222, 126);
    cairo_close_path(cr);
    SetSource(cr, Pattern::Linear(0, 58, 0, 126, {{0, Wood.Lighter(0.25)}, {1, Wood.Darker(0.1)}}));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_move_to(cr, 34, 126);
    cairo_line_to(cr, 34, 96);
    cairo_curve_to(cr, 34, 46, 222, 46, 222, 96);
    cairo_line_to(cr, 222, 126);
    cairo_close_path(cr);
    cairo_clip(cr);
    GoldBand(cr, 60, 40, 18, 90);
    GoldBand(cr, 178, 40, 18, 90);
    cairo_restore(cr);
    RoundedRect(cr, 30, 116, 196, 14, 6);
    SetSource(cr, Pattern::Linear(0, 116, 0, 130, {{0, Colour::Hex(0xffe07a)}, {1, GoldDark}}));
    cairo_fill(cr);
    LockPlate(cr, 128, 128);
}

void ChestOpen(Image& image)
{
    {
        Canvas cr(image);
        cairo_translate(cr, 0, ChestLift);
        // Light from inside.
        SetSource(cr, Pattern::Radial(128, 110, 0, 120, {{0, Colour::Hex(0xfff2b0, 0.9)}, {1, Colour::Hex(0xfff2b0, 0)}}));
        cairo_paint(cr);
        // The lid, thrown back: its inside faces us.
        cairo_move_to(cr, 40, 104);
        cairo_line_to(cr, 52, 38);
        cairo_curve_to(cr, 80, 20, 176, 20, 204, 38);
        cairo_line_to(cr, 216, 104);
        cairo_close_path(cr);
        SetSource(cr, Pattern::Linear(0, 30, 0, 104, {{0, WoodDark}, {1, Colour::Hex(0x4a230d)}}));
        cairo_fill(cr);
        cairo_set_line_width(cr, 8);
        SetColour(cr, Gold);
        cairo_move_to(cr, 52, 38);
        cairo_curve_to(cr, 80, 20, 176, 20, 204, 38);
        cairo_stroke(cr);
        // The dark inside of the box and a heap of coins.
        RoundedRect(cr, 40, 100, 176, 30, 8);
        SetColour(cr, Colour::Hex(0x3d1c0a));
        cairo_fill(cr);
    }
    Canvas cr(image);
    cairo_translate(cr, 0, ChestLift);
    const double coins[][3] = {{70, 112, 17}, {100, 102, 18}, {132, 98, 19}, {162, 104, 18}, {190, 112, 16},
                               {86, 120, 17}, {118, 114, 18}, {150, 116, 18}, {176, 121, 16}};
    for (const auto& coin : coins)
        DrawCoin(cr, coin[0], coin[1], coin[2]);
    ChestBody(cr);
    RoundedRect(cr, 30, 116, 196, 14, 6);
    SetSource(cr, Pattern::Linear(0, 116, 0, 130, {{0, Colour::Hex(0xffe07a)}, {1, GoldDark}}));
    cairo_fill(cr);
    LockPlate(cr, 128, 140);
    for (const auto& spark : {std::array<double, 3>{56, 60, 10}, {200, 52, 12}, {128, 40, 9}}) {
        Star(cr, spark[0], spark[1], spark[2], spark[2] * 0.3, 4);
        SetColour(cr, White.WithAlpha(0.95));
        cairo_fill(cr);
    }
}

void Rays(Image& image)
{
    const double s = image.Width();
    const double c = s / 2;
    Canvas cr(image);
    constexpr int rays = 16;
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * Pi / rays;
        const double half = Pi / rays * 0.55;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a - half, a + half);
        cairo_close_path(cr);
    }
    SetSource(cr, Pattern::Radial(c, c, 0, c, {{0, Colour::Hex(0xfff6c8, 0.85)}, {0.55, Colour::Hex(0xfff0b0, 0.35)},
                                               {1, Colour::Hex(0xfff0b0, 0)}}));
    cairo_fill(cr);
}

void Glow(Image& image)
{
    const double c = image.Width() / 2.0;
    Canvas cr(image);
    SetSource(cr, Pattern::Radial(c, c, 0, c, {{0, White.WithAlpha(0.9)}, {0.4, White.WithAlpha(0.35)}, {1, White.WithAlpha(0)}}));
    cairo_paint(cr);
}

// A card of the deck drawn on a share picture: rotated about its centre, with a soft shadow.
void PlaceCard(Image& target, const SvgDeck& deck, CardId card, double cx, double cy, double angle, double scale)
{
    Image face(CardWidth, CardHeight);
    {
        Canvas cr(face);
        PaintPaper(cr);
        cairo_translate(cr, 4, 4);
        deck.RenderCard(cr, card, CardWidth - 8, CardHeight - 8);
    }
    FinishCard(face);
    auto shape = [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8);
        cairo_rotate(cr, angle);
        cairo_scale(cr, scale, scale);
        RoundedRect(cr, -CardWidth / 2.0, -CardHeight / 2.0, CardWidth, CardHeight, CardRadius);
        cairo_restore(cr);
    };
    const Image shadow = ShadowImage(target.Width(), target.Height(), shape, Black.WithAlpha(0.45), 9);
    Canvas cr(target);
    PaintImage(cr, shadow);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, face.Surface(), -CardWidth / 2.0, -CardHeight / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

void FeltGround(cairo_t* cr, double w, double h)
{
    SetSource(cr, Pattern::Radial(w / 2, h / 2, 0, w * 0.6, {{0, Colour::Hex(0x2b8a4f)}, {1, Colour::Hex(0x134f2b)}}));
    cairo_paint(cr);
}

// Sharing the app: a fan of cards on the table.
void ShareApp(Image& image, const SvgDeck& deck)
{
    const double w = image.Width();
    const double h = image.Height();
    {
        Canvas cr(image);
        FeltGround(cr, w, h);
    }
    const CardId fan[] = {{Ace, Suit::Spades}, {King, Suit::Hearts}, {Queen, Suit::Diamonds}, {Jack, Suit::Clubs},
                          {9, Suit::Hearts}};
    // Held like a hand: every card turned about one point below the picture.
    const double pivotY = h * 1.45;
    const double reach = pivotY - h * 0.5;
    for (int i = 0; i < 5; ++i) {
        const double angle = (i - 2) * 0.17;
        PlaceCard(image, deck, fan[i], w / 2 + reach * std::sin(angle), pivotY - reach * std::cos(angle), angle, 1.15);
    }
}

// Sharing a result: rays behind the four kings, and coins.
void ShareResult(Image& image, const SvgDeck& deck)
{
    const double w = image.Width();
    const double h = image.Height();
    {
        Canvas cr(image);
        FeltGround(cr, w, h);
        Image rays(900, 900);
        Rays(rays);
        PaintImage(cr, rays, w / 2 - 450, h / 2 - 450, 0.6);
    }
    const Suit suits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
    for (int i = 0; i < 4; ++i)
        PlaceCard(image, deck, {King, suits[i]}, w / 2 + (i - 1.5) * 150, h / 2 + 10, (i - 1.5) * 0.08, 1.2);
    Canvas cr(image);
    DrawCoin(cr, 130, 400, 54);
    DrawCoin(cr, 200, 430, 44);
    DrawCoin(cr, w - 140, 410, 54);
}

} // namespace

void AddUiPictures(Catalogue& catalogue)
{
    AddUiPicture(catalogue, "UI/Coin", 128, 128, Section,
                 "the coin: HUD and shop coin counts, price badges, result screen, daily bonus", std::nullopt,
                 [](Image& image) {
                     Canvas cr(image);
                     DrawCoin(cr, 64, 60, 58);
                 });
    AddUiPicture(catalogue, "UI/Tick", 96, 96, Section, "tick on the shop tile of the item in use", std::nullopt,
                 [](Image& image) {
                     Canvas cr(image);
                     DrawTickBadge(cr, 48, 48, 44);
                 });
    AddUiPicture(catalogue, "UI/ChestClosed", 256, 256, Section, "daily bonus chest, closed (it wobbles)",
                 std::nullopt, ChestClosed);
    AddUiPicture(catalogue, "UI/ChestOpen", 256, 256, Section, "daily bonus chest, open with coins",
                 std::nullopt, ChestOpen);
    AddUiPicture(catalogue, "UI/Rays", 512, 512, Section, "result screen rays, turned behind the panel (centre pivot)",
                 std::nullopt, Rays);
    AddUiPicture(catalogue, "UI/Glow", 256, 256, Section, "soft white glow behind the chest or the coins",
                 std::nullopt, Glow);
    AddUiDeckPicture(catalogue, "UI/ShareApp", 1024, 512, Section, "picture attached when sharing the app",
                     ShareApp);
    AddUiDeckPicture(catalogue, "UI/ShareResult", 1024, 512, Section, "picture attached when sharing a won game",
                     ShareResult);
}

} // namespace artgen
