// White icons on transparent ground, 128 x 128 with the drawing kept inside a 96-pixel square, so an
// image colour can tint them and they sit centred on a round button or the HUD disc.
#include "Shapes.h"
#include "UiArt.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Line = 11; // stroke width of the outline icons

void StrokeStyle(cairo_t* cr, double width = Line)
{
    SetColour(cr, White);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void Undo(cairo_t* cr)
{
    cairo_move_to(cr, 44, 50);
    cairo_line_to(cr, 76, 50);
    cairo_arc(cr, 76, 75, 25, -Pi / 2, Pi / 2);
    cairo_line_to(cr, 52, 100);
    StrokeStyle(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 50);
    cairo_line_to(cr, 48, 28);
    cairo_line_to(cr, 48, 72);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void Hint(cairo_t* cr)
{
    // A light bulb: glass, neck and screw base, with short rays.
    Circle(cr, 64, 54, 27);
    cairo_move_to(cr, 46, 70);
    cairo_line_to(cr, 82, 70);
    cairo_line_to(cr, 77, 86);
    cairo_line_to(cr, 51, 86);
    cairo_close_path(cr);
    SetColour(cr, White);
    cairo_fill(cr);
    RoundedRect(cr, 50, 90, 28, 7, 3.5);
    RoundedRect(cr, 54, 100, 20, 7, 3.5);
    cairo_fill(cr);
    StrokeStyle(cr, 7);
    for (double a : {-Pi / 2, -Pi / 2 - 0.75, -Pi / 2 + 0.75, -Pi / 2 - 1.5, -Pi / 2 + 1.5}) {
        cairo_move_to(cr, 64 + 36 * std::cos(a), 54 + 36 * std::sin(a));
        cairo_line_to(cr, 64 + 45 * std::cos(a), 54 + 45 * std::sin(a));
    }
    cairo_stroke(cr);
}

void AutoComplete(cairo_t* cr)
{
    // A magic wand with sparkles: the cards finish by themselves.
    StrokeStyle(cr, 12);
    cairo_move_to(cr, 26, 102);
    cairo_line_to(cr, 72, 56);
    cairo_stroke(cr);
    Star(cr, 84, 44, 24, 9, 4, Pi / 4);
    cairo_fill(cr);
    Star(cr, 48, 32, 11, 4, 4);
    Star(cr, 100, 88, 11, 4, 4);
    cairo_fill(cr);
}

void Settings(cairo_t* cr)
{
    // A gear: eight teeth and a hole.
    constexpr int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * Pi / teeth;
        const double half = Pi / teeth * 0.48;
        cairo_arc(cr, 64, 64, 36, a - Pi / teeth + half, a - half);
        cairo_line_to(cr, 64 + 48 * std::cos(a - half * 0.7), 64 + 48 * std::sin(a - half * 0.7));
        cairo_line_to(cr, 64 + 48 * std::cos(a + half * 0.7), 64 + 48 * std::sin(a + half * 0.7));
        cairo_line_to(cr, 64 + 36 * std::cos(a + half), 64 + 36 * std::sin(a + half));
    }
    cairo_close_path(cr);
    Circle(cr, 64, 64, 15);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, White);
    cairo_fill(cr);
}

void Close(cairo_t* cr)
{
    cairo_move_to(cr, 32, 32);
    cairo_line_to(cr, 96, 96);
    cairo_move_to(cr, 96, 32);
    cairo_line_to(cr, 32, 96);
    StrokeStyle(cr, 15);
    cairo_stroke(cr);
}

void Share(cairo_t* cr)
{
    cairo_move_to(cr, 88, 34);
    cairo_line_to(cr, 40, 64);
    cairo_line_to(cr, 88, 94);
    StrokeStyle(cr, 9);
    cairo_stroke(cr);
    Circle(cr, 88, 34, 16);
    Circle(cr, 40, 64, 16);
    Circle(cr, 88, 94, 16);
    cairo_fill(cr);
}

void Statistics(cairo_t* cr)
{
    SetColour(cr, White);
    RoundedRect(cr, 26, 64, 18, 40, 5);
    RoundedRect(cr, 55, 32, 18, 72, 5);
    RoundedRect(cr, 84, 50, 18, 54, 5);
    cairo_fill(cr);
    RoundedRect(cr, 18, 108, 92, 7, 3.5);
    cairo_fill(cr);
}

void NewGame(cairo_t* cr)
{
    // A fresh card with a plus.
    RoundedRect(cr, 32, 18, 64, 92, 12);
    StrokeStyle(cr, 9);
    cairo_stroke(cr);
    cairo_move_to(cr, 64, 46);
    cairo_line_to(cr, 64, 82);
    cairo_move_to(cr, 46, 64);
    cairo_line_to(cr, 82, 64);
    StrokeStyle(cr, 11);
    cairo_stroke(cr);
}

void Replay(cairo_t* cr)
{
    // The same deal again: a circular arrow.
    const double to = -Pi * 0.45;
    ArcArrowPath(cr, 64, 66, 36, -Pi * 0.3 + 2 * Pi * 0.1, to + 2 * Pi - 0.2);
    StrokeStyle(cr);
    cairo_stroke(cr);
    ArrowHeadPath(cr, 64, 66, 36, to + 2 * Pi - 0.2, 26);
    cairo_fill(cr);
}

void Themes(cairo_t* cr)
{
    // A painter's palette: the board with a thumb hole and four dabs of paint cut out.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 64, 18);
    cairo_curve_to(cr, 100, 18, 114, 44, 112, 66);
    cairo_curve_to(cr, 110, 86, 92, 84, 84, 90);
    cairo_curve_to(cr, 76, 96, 86, 110, 70, 110);
    cairo_curve_to(cr, 38, 110, 16, 90, 16, 62);
    cairo_curve_to(cr, 16, 36, 36, 18, 64, 18);
    cairo_close_path(cr);
    Circle(cr, 42, 52, 9);
    Circle(cr, 64, 38, 9);
    Circle(cr, 88, 46, 9);
    Circle(cr, 40, 80, 9);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, White);
    cairo_fill(cr);
}

void Speaker(cairo_t* cr)
{
    cairo_move_to(cr, 18, 50);
    cairo_line_to(cr, 38, 50);
    cairo_line_to(cr, 62, 28);
    cairo_line_to(cr, 62, 100);
    cairo_line_to(cr, 38, 78);
    cairo_line_to(cr, 18, 78);
    cairo_close_path(cr);
    SetColour(cr, White);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void SoundOn(cairo_t* cr)
{
    Speaker(cr);
    StrokeStyle(cr, 9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 62, 64, 20, -Pi / 4, Pi / 4);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 62, 64, 38, -Pi / 4, Pi / 4);
    cairo_stroke(cr);
}

void SoundOff(cairo_t* cr)
{
    Speaker(cr);
    cairo_move_to(cr, 80, 48);
    cairo_line_to(cr, 108, 80);
    cairo_move_to(cr, 108, 48);
    cairo_line_to(cr, 80, 80);
    StrokeStyle(cr, 10);
    cairo_stroke(cr);
}

void Phone(cairo_t* cr, double cx, double cy)
{
    RoundedRect(cr, cx - 20, cy - 32, 40, 64, 8);
    StrokeStyle(cr, 8);
    cairo_stroke(cr);
    Circle(cr, cx, cy + 22, 3.5);
    cairo_fill(cr);
}

void RotationLockOff(cairo_t* cr)
{
    // Free rotation: a phone between two turning arrows.
    Phone(cr, 64, 64);
    StrokeStyle(cr, 8);
    for (double start : {-Pi * 0.95, Pi * 0.05}) {
        ArcArrowPath(cr, 64, 64, 50, start, start + Pi * 0.55);
        cairo_stroke(cr);
        ArrowHeadPath(cr, 64, 64, 50, start + Pi * 0.55, 18);
        cairo_fill(cr);
    }
}

void RotationLockOn(cairo_t* cr)
{
    // Locked: the phone with a padlock beside it.
    Phone(cr, 50, 64);
    StrokeStyle(cr, 7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 92, 70, 11, Pi, 2 * Pi);
    cairo_line_to(cr, 103, 78);
    cairo_move_to(cr, 81, 78);
    cairo_line_to(cr, 81, 70);
    cairo_stroke(cr);
    RoundedRect(cr, 74, 76, 36, 30, 5);
    cairo_fill(cr);
}

void Privacy(cairo_t* cr)
{
    // A shield with a keyhole.
    cairo_move_to(cr, 64, 14);
    cairo_curve_to(cr, 80, 24, 96, 26, 106, 26);
    cairo_curve_to(cr, 106, 70, 94, 96, 64, 114);
    cairo_curve_to(cr, 34, 96, 22, 70, 22, 26);
    cairo_curve_to(cr, 32, 26, 48, 24, 64, 14);
    cairo_close_path(cr);
    Circle(cr, 64, 56, 11);
    cairo_move_to(cr, 58, 60);
    cairo_line_to(cr, 70, 60);
    cairo_line_to(cr, 73, 84);
    cairo_line_to(cr, 55, 84);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, White);
    // The keyhole is cut out: shield clockwise, keyhole drawn with the opposite turn by even-odd.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

void Tick(cairo_t* cr)
{
    cairo_move_to(cr, 26, 66);
    cairo_line_to(cr, 52, 92);
    cairo_line_to(cr, 102, 38);
    StrokeStyle(cr, 15);
    cairo_stroke(cr);
}

void Chevron(Image& image)
{
    Canvas cr(image);
    const double s = image.Width();
    cairo_move_to(cr, s * 0.34, s * 0.2);
    cairo_line_to(cr, s * 0.66, s * 0.5);
    cairo_line_to(cr, s * 0.34, s * 0.8);
    StrokeStyle(cr, s * 0.17);
    cairo_stroke(cr);
}

} // namespace

void AddUiIcons(Catalogue& catalogue)
{
    const struct {
        const char* name;
        void (*draw)(cairo_t*);
        const char* purpose;
    } icons[] = {
        {"Undo", Undo, "HUD undo button"},
        {"Hint", Hint, "hint button (light bulb)"},
        {"AutoComplete", AutoComplete, "autocomplete button (magic wand)"},
        {"Settings", Settings, "HUD settings button (gear)"},
        {"Close", Close, "close (cross) on a round button"},
        {"Share", Share, "share the app or a result"},
        {"Statistics", Statistics, "statistics panel (bar chart)"},
        {"NewGame", NewGame, "new game (a card with a plus)"},
        {"Replay", Replay, "replay the same deal (circular arrow)"},
        {"Themes", Themes, "themes shop (palette)"},
        {"SoundOn", SoundOn, "sound switch, sounds on"},
        {"SoundOff", SoundOff, "sound switch, sounds off"},
        {"RotationLockOn", RotationLockOn, "orientation lock switch, locked"},
        {"RotationLockOff", RotationLockOff, "orientation lock switch, free rotation"},
        {"Privacy", Privacy, "privacy and consent (shield)"},
        {"Tick", Tick, "a plain white tick"},
    };
    for (const auto& icon : icons)
        AddUiPicture(catalogue, std::string("UI/Icons/") + icon.name, 128, 128, "UI icons",
                     std::string("white icon: ") + icon.purpose, std::nullopt, [draw = icon.draw](Image& image) {
                         Canvas cr(image);
                         draw(cr);
                     });
    AddUiPicture(catalogue, "UI/Icons/AutoCompleteArrow", 48, 48, "UI icons",
                 "white chevron pointing right; a row of them lights up in turn on the autocomplete button",
                 std::nullopt, Chevron);
}

} // namespace artgen
