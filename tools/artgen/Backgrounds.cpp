#include "Backgrounds.h"

namespace artgen {

void AddBackgroundPicture(Catalogue& catalogue, const std::string& background, const std::string& part, int width,
                          int height, const std::string& purpose, std::function<void(Image&)> draw)
{
    Picture picture;
    picture.path = "Backgrounds/" + background + "/" + part;
    picture.width = width;
    picture.height = height;
    picture.section = "Backgrounds";
    picture.purpose = purpose;
    picture.draw = [draw](Image& image, const Inputs&) { draw(image); };
    catalogue.pictures.push_back(std::move(picture));
}

void AddBackgroundIcon(Catalogue& catalogue, const std::string& background, std::function<void(Image&)> scene,
                       std::function<void(cairo_t*)> decorate)
{
    AddBackgroundPicture(catalogue, background, "Icon", IconWidth, IconHeight,
                         "shop icon of the " + background + " background",
                         [scene, decorate](Image& icon) {
                             Image square(IconHeight, IconHeight);
                             scene(square);
                             {
                                 Canvas cr(icon);
                                 PaintImage(cr, square, (IconWidth - IconHeight) / 2.0, 0);
                                 if (decorate)
                                     decorate(cr);
                             }
                             constexpr double radius = 16;
                             MaskBy(icon, [](cairo_t* cr) { RoundedRect(cr, 0, 0, IconWidth, IconHeight, radius); });
                             Canvas cr(icon);
                             RoundedRect(cr, 1, 1, IconWidth - 2, IconHeight - 2, radius - 1);
                             SetColour(cr, White.WithAlpha(0.55));
                             cairo_set_line_width(cr, 2);
                             cairo_stroke(cr);
                         });
}

} // namespace artgen
