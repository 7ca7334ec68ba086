// Nine-slice pictures of the interface: the HUD bar, buttons, panel windows, their backdrops, the shop's
// tabs and tiles, the tooltip box, and the switches of the settings panel.
#include "UiArt.h"

#include <string>

namespace artgen {
namespace {

const std::string Section = "UI panels and buttons";

// A raised pill button: soft shadow, a darker lip under the body, a glossy top.
void PillButton(Image& image, Colour base)
{
    const double w = image.Width();
    const double h = image.Height();
    constexpr double margin = 6;
    constexpr double radius = 40;
    constexpr double lip = 7;
    const double bodyH = h - 2 * margin - lip - 4;
    DropShadow(image, [&](cairo_t* cr) { RoundedRect(cr, margin, margin + lip, w - 2 * margin, bodyH, radius); },
               Black.WithAlpha(0.3), 3, 0, 3);
    Canvas cr(image);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    RoundedRect(cr, margin, margin + lip, w - 2 * margin, bodyH, radius);
    SetColour(cr, base.Darker(0.32));
    cairo_fill(cr);
    RoundedRect(cr, margin, margin, w - 2 * margin, bodyH, radius);
    SetSource(cr, Pattern::Linear(0, margin, 0, margin + bodyH, {{0, base.Lighter(0.22)}, {1, base.Darker(0.04)}}));
    cairo_fill(cr);
    RoundedRect(cr, margin + 10, margin + 4, w - 2 * margin - 20, bodyH * 0.42, bodyH * 0.2);
    SetSource(cr, Pattern::Linear(0, margin + 4, 0, margin + 4 + bodyH * 0.42,
                                  {{0, White.WithAlpha(0.38)}, {1, White.WithAlpha(0.04)}}));
    cairo_fill(cr);
}

// A round button with the same lip and gloss.
void RoundButton(Image& image, Colour base)
{
    const double s = image.Width();
    const double r = s / 2 - 8;
    const double cx = s / 2;
    const double cy = r + 6;
    DropShadow(image, [&](cairo_t* cr) { Circle(cr, cx, cy + 5, r); }, Black.WithAlpha(0.3), 3, 0, 2);
    Canvas cr(image);
    Circle(cr, cx, cy + 5, r);
    SetColour(cr, base.Darker(0.3));
    cairo_fill(cr);
    Circle(cr, cx, cy, r);
    SetSource(cr, Pattern::Linear(0, cy - r, 0, cy + r, {{0, base.Lighter(0.22)}, {1, base.Darker(0.04)}}));
    cairo_fill(cr);
    Ellipse(cr, cx, cy - r * 0.45, r * 0.7, r * 0.42);
    SetSource(cr, Pattern::Linear(0, cy - r, 0, cy, {{0, White.WithAlpha(0.4)}, {1, White.WithAlpha(0.02)}}));
    cairo_fill(cr);
}

void CloseButton(Image& image)
{
    RoundButton(image, UiRed);
    Canvas cr(image);
    const double s = image.Width();
    const double cx = s / 2;
    const double cy = s / 2 - 2;
    const double d = s * 0.16;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    SetColour(cr, White);
    cairo_set_line_width(cr, s * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void PanelWindow(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    constexpr double margin = 16;
    constexpr double radius = 36;
    auto shape = [&](cairo_t* cr) { RoundedRect(cr, margin, margin - 4, w - 2 * margin, h - 2 * margin, radius); };
    DropShadow(image, shape, Black.WithAlpha(0.4), 7, 0, 5);
    Canvas cr(image);
    shape(cr);
    SetSource(cr, Pattern::Linear(0, margin, 0, h - margin,
                                  {{0, Colour::Hex(0xfffdf8)}, {1, Colour::Hex(0xf4eee2)}}));
    cairo_fill(cr);
    RoundedRect(cr, margin + 1, margin - 3, w - 2 * margin - 2, h - 2 * margin - 2, radius - 1);
    SetColour(cr, Colour::Hex(0xe2d8c4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void PanelHeader(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    constexpr double margin = 4;
    constexpr double radius = 30;
    const double bodyH = h - 2 * margin - 6;
    DropShadow(image, [&](cairo_t* cr) { RoundedRect(cr, margin, margin + 6, w - 2 * margin, bodyH, radius); },
               Black.WithAlpha(0.25), 2.5, 0, 2);
    Canvas cr(image);
    RoundedRect(cr, margin, margin + 6, w - 2 * margin, bodyH, radius);
    SetColour(cr, UiBlue.Darker(0.35));
    cairo_fill(cr);
    RoundedRect(cr, margin, margin, w - 2 * margin, bodyH, radius);
    SetSource(cr, Pattern::Linear(0, margin, 0, margin + bodyH, {{0, UiBlue.Lighter(0.25)}, {1, UiBlue.Darker(0.08)}}));
    cairo_fill(cr);
    RoundedRect(cr, margin + 12, margin + 4, w - 2 * margin - 24, bodyH * 0.4, bodyH * 0.2);
    SetColour(cr, White.WithAlpha(0.18));
    cairo_fill(cr);
}

void PanelInset(Image& image)
{
    const double s = image.Width();
    constexpr double radius = 22;
    Canvas cr(image);
    RoundedRect(cr, 2, 2, s - 4, s - 4, radius);
    SetColour(cr, Colour::Hex(0xece4d4));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // A soft inner shadow under the top edge: the box is set into the window.
    RoundedRect(cr, -10, 6, s + 20, s + 20, radius + 8);
    RoundedRect(cr, -40, -40, s + 80, s + 80, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, Colour::Hex(0xc9bca3, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRect(cr, 3, 3, s - 6, s - 6, radius - 1);
    SetColour(cr, Colour::Hex(0xd8ccb6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Backdrop(Image& image)
{
    const double s = image.Width();
    Canvas cr(image);
    SetSource(cr, Pattern::Radial(s / 2, s / 2, 0, s * 0.72, {{0, Black.WithAlpha(0.5)}, {1, Black.WithAlpha(0.72)}}));
    cairo_paint(cr);
}

void ScreenBackdrop(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    Canvas cr(image);
    SetSource(cr, Pattern::Linear(0, 0, 0, h, {{0, Colour::Hex(0x1e4f7a)}, {1, Colour::Hex(0x102a45)}}));
    cairo_paint(cr);
    SetSource(cr, Pattern::Radial(w / 2, h * 0.2, 0, h * 0.6, {{0, White.WithAlpha(0.12)}, {1, White.WithAlpha(0)}}));
    cairo_paint(cr);
}

void HudBar(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    constexpr double margin = 6;
    auto shape = [&](cairo_t* cr) { RoundedRect(cr, margin, margin - 2, w - 2 * margin, h - 2 * margin, 28); };
    DropShadow(image, shape, Black.WithAlpha(0.3), 3, 0, 2);
    Canvas cr(image);
    shape(cr);
    SetSource(cr, Pattern::Linear(0, 0, 0, h, {{0, Colour::Hex(0x163a2a, 0.72)}, {1, Colour::Hex(0x0a1d14, 0.72)}}));
    cairo_fill(cr);
    RoundedRect(cr, margin + 1, margin - 1, w - 2 * margin - 2, h - 2 * margin - 2, 27);
    SetColour(cr, White.WithAlpha(0.16));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void HudButton(Image& image)
{
    const double s = image.Width();
    Canvas cr(image);
    Circle(cr, s / 2, s / 2, s / 2 - 4);
    SetSource(cr, Pattern::Linear(0, 0, 0, s, {{0, Colour::Hex(0x1d4a35, 0.75)}, {1, Colour::Hex(0x0a1d14, 0.75)}}));
    cairo_fill(cr);
    Circle(cr, s / 2, s / 2, s / 2 - 5);
    SetColour(cr, White.WithAlpha(0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void TabButton(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    Canvas cr(image);
    RoundedRect(cr, 2, 2, w - 4, h - 2, 28, 28, 0, 0);
    SetSource(cr, Pattern::Linear(0, 0, 0, h, {{0, White}, {1, Colour::Hex(0xe4e8ee)}}));
    cairo_fill(cr);
}

void ThemeTile(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    constexpr double margin = 10;
    auto shape = [&](cairo_t* cr) { RoundedRect(cr, margin, margin - 2, w - 2 * margin, h - 2 * margin, 26); };
    DropShadow(image, shape, Black.WithAlpha(0.28), 4, 0, 3);
    Canvas cr(image);
    shape(cr);
    SetColour(cr, White);
    cairo_fill(cr);
    RoundedRect(cr, margin + 1, margin - 1, w - 2 * margin - 2, h - 2 * margin - 2, 25);
    SetColour(cr, Colour::Hex(0xdde2e9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void PriceBadge(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    Canvas cr(image);
    RoundedRect(cr, 1, 1, w - 2, h - 2, 24);
    SetColour(cr, Colour::Hex(0x10161f, 0.72));
    cairo_fill_preserve(cr);
    SetColour(cr, White.WithAlpha(0.22));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

constexpr Colour TooltipColour = Colour::Hex(0x22304c, 0.96);

void Tooltip(Image& image)
{
    const double s = image.Width();
    auto shape = [&](cairo_t* cr) { RoundedRect(cr, 8, 6, s - 16, s - 16, 20); };
    DropShadow(image, shape, Black.WithAlpha(0.35), 4, 0, 3);
    Canvas cr(image);
    shape(cr);
    SetColour(cr, TooltipColour);
    cairo_fill(cr);
    RoundedRect(cr, 9, 7, s - 18, s - 18, 19);
    SetColour(cr, White.WithAlpha(0.16));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void TooltipArrow(Image& image)
{
    const double w = image.Width();
    const double h = image.Height();
    Canvas cr(image);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w / 2 + 3, h - 3);
    cairo_curve_to(cr, w / 2 + 1, h - 1, w / 2 - 1, h - 1, w / 2 - 3, h - 3);
    cairo_close_path(cr);
    SetColour(cr, TooltipColour);
    cairo_fill(cr);
}

void Switch(Image& image, bool on)
{
    const double w = image.Width();
    const double h = image.Height();
    const double trackH = h - 12;
    Canvas cr(image);
    RoundedRect(cr, 4, 6, w - 8, trackH, trackH / 2);
    SetSource(cr, Pattern::Linear(0, 6, 0, 6 + trackH,
                                  on ? std::initializer_list<GradientStop>{{0, UiGreen.Darker(0.15)}, {1, UiGreen.Lighter(0.1)}}
                                     : std::initializer_list<GradientStop>{{0, Colour::Hex(0xaab2bd)}, {1, Colour::Hex(0xc9cfd7)}}));
    cairo_fill(cr);
    const double r = trackH / 2 - 4;
    const double cx = on ? w - 4 - trackH / 2 : 4 + trackH / 2;
    const double cy = 6 + trackH / 2;
    const Image shadow = ShadowImage(image.Width(), image.Height(), [&](cairo_t* c) { Circle(c, cx, cy + 2, r); },
                                     Black.WithAlpha(0.35), 2);
    PaintImage(cr, shadow);
    Circle(cr, cx, cy, r);
    SetSource(cr, Pattern::Linear(0, cy - r, 0, cy + r, {{0, White}, {1, Colour::Hex(0xe9edf2)}}));
    cairo_fill(cr);
}

} // namespace

void AddUiPanels(Catalogue& catalogue)
{
    auto add = [&](const std::string& path, int w, int h, const std::string& purpose, std::optional<NineSlice> slice,
                   std::function<void(Image&)> draw) {
        AddUiPicture(catalogue, path, w, h, Section, purpose, slice, std::move(draw));
    };
    add("UI/HudBar", 128, 96, "HUD bar behind moves, time and the HUD buttons (translucent dark)", NineSlice{40, 40, 40, 40},
        HudBar);
    add("UI/HudButton", 112, 112, "round translucent disc under a HUD icon (undo, hint, settings)", std::nullopt,
        HudButton);
    const struct {
        const char* name;
        Colour colour;
        const char* use;
    } buttons[] = {{"Green", UiGreen, "main action: Continue, Collect, Yes"},
                   {"Blue", UiBlue, "second action: New game choices, Share"},
                   {"Orange", UiOrange, "rewarded action: double the coins"},
                   {"Red", UiRed, "a step that cannot be undone: Quit, Withdraw consent"},
                   {"Grey", UiGrey, "neutral or disabled: No, Cancel"}};
    for (const auto& button : buttons)
        add(std::string("UI/Button") + button.name, 160, 112,
            std::string("raised pill button, ") + button.use + "; label centred on the body (upper 96 px)",
            NineSlice{48, 48, 48, 52}, [colour = button.colour](Image& image) { PillButton(image, colour); });
    add("UI/ButtonRound", 112, 112, "round raised button in white, tinted by the image colour; icon on top",
        std::nullopt, [](Image& image) { RoundButton(image, Colour::Hex(0xf4f6f9)); });
    add("UI/CloseButton", 96, 96, "close button of panels and popups (red, white cross)", std::nullopt, CloseButton);
    add("UI/PanelWindow", 160, 160,
        "window of every panel and popup, cream with a soft shadow; content 16 px inside its edges",
        NineSlice{56, 56, 56, 56}, PanelWindow);
    add("UI/PanelHeader", 192, 96, "blue title band across the top of a panel window", NineSlice{48, 40, 48, 44},
        PanelHeader);
    add("UI/PanelInset", 96, 96, "recessed box inside a window: statistics rows, message text", NineSlice{28, 28, 28, 28},
        PanelInset);
    add("UI/Backdrop", 128, 128, "dimming backdrop (curtains) behind panels, stretched over the screen",
        NineSlice{0, 0, 0, 0}, Backdrop);
    add("UI/ScreenBackdrop", 256, 512,
        "background of full-screen panels (themes shop, consent screen), stretched over the screen",
        NineSlice{0, 0, 0, 0}, ScreenBackdrop);
    add("UI/TabButton", 160, 96, "shop tab in white, recoloured by the tab's colour; flat bottom edge",
        NineSlice{40, 36, 40, 20}, TabButton);
    add("UI/ThemeTile", 160, 200, "shop tile behind an item's picture", NineSlice{44, 44, 44, 44}, ThemeTile);
    add("UI/PriceBadge", 128, 64, "dark rounded badge under a price (coin icon and number)", NineSlice{26, 26, 26, 26},
        PriceBadge);
    add("UI/Tooltip", 96, 96, "tooltip box (dark navy, light text)", NineSlice{32, 32, 32, 32}, Tooltip);
    add("UI/TooltipArrow", 40, 22, "tooltip pointer, its top edge joins the box's bottom edge", std::nullopt,
        TooltipArrow);
    add("UI/SwitchOn", 120, 68, "settings switch, on (green, knob right)", std::nullopt,
        [](Image& image) { Switch(image, true); });
    add("UI/SwitchOff", 120, 68, "settings switch, off (grey, knob left)", std::nullopt,
        [](Image& image) { Switch(image, false); });
}

} // namespace artgen
