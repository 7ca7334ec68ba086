#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace artgen {

// A picture being drawn: a cairo ARGB32 image surface (premultiplied alpha) that starts transparent.
// Moves, never copies; the surface is released with the image.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    cairo_surface_t* Surface() const { return surface; }

    // Premultiplied ARGB pixels of row y; call Flush() before and MarkDirty() after touching them.
    uint32_t* Row(int y);
    const uint32_t* Row(int y) const;
    void Flush() const;
    void MarkDirty();

    // Writes the picture as PNG; throws std::runtime_error when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
};

// A cairo drawing context on an image, destroyed at the end of its scope.
class Canvas {
public:
    explicit Canvas(Image& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    operator cairo_t*() const { return cr; }

private:
    cairo_t* cr;
};

} // namespace artgen
