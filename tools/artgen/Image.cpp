#include "Image.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace artgen {

Image::Image(int width_, int height_)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)), width(width_), height(height_)
{
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " image");
}

Image::~Image()
{
    if (surface)
        cairo_surface_destroy(surface);
}

Image::Image(Image&& other) noexcept
    : surface(std::exchange(other.surface, nullptr)), width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0))
{
}

Image& Image::operator=(Image&& other) noexcept
{
    if (this != &other) {
        if (surface)
            cairo_surface_destroy(surface);
        surface = std::exchange(other.surface, nullptr);
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
    }
    return *this;
}

uint32_t* Image::Row(int y)
{
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
}

const uint32_t* Image::Row(int y) const
{
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                             y * cairo_image_surface_get_stride(surface));
}

void Image::Flush() const { cairo_surface_flush(surface); }

void Image::MarkDirty() { cairo_surface_mark_dirty(surface); }

void Image::WritePng(const std::filesystem::path& file) const
{
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

Canvas::Canvas(Image& image) : cr(cairo_create(image.Surface())) {}

Canvas::~Canvas() { cairo_destroy(cr); }

} // namespace artgen
