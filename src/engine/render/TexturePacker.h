#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Packs pictures into one atlas texture, keeping padding texels (transparent) between any two of them,
// no larger than a maximum size in either direction. The atlas starts small and doubles, the shorter side
// first, until everything fits or the maximum is reached. An input that does not fit (too large, or no
// room left at the maximum size) is reported, by an error line and in the result, never silently dropped.
// Rectangles in the atlas have their origin at the top-left texel, y down.
class TexturePacker {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // Where each input goes, in texels.
    struct Layout {
        int width = 0;  // of the atlas
        int height = 0;
        std::vector<std::optional<RectInt>> places; // one per input; std::nullopt when it did not fit
        std::vector<size_t> unplaced;               // indices of the inputs that did not fit, ascending
    };

    struct Result {
        std::shared_ptr<Texture> atlas;  // nullptr when nothing could be packed
        std::vector<Rect> rects;         // one per input, normalised to the atlas (0 to 1); empty when unplaced
        std::vector<size_t> unplaced;    // as in Layout
        bool Complete() const { return atlas && unplaced.empty(); }
        // An input's rectangle in texels of the atlas.
        RectInt PixelRect(size_t index) const;
    };

    // A picture to pack that is read only when its turn comes: its size, known beforehand (from its file's
    // header), its name for the messages, and how to read it (nullptr when it cannot be read).
    struct Source {
        Size size;
        std::string name;
        std::function<std::shared_ptr<Texture>()> load;
    };

    // The placement alone (no pixels involved).
    static Layout Arrange(std::span<const Size> sizes, int padding, int maxSize);
    // Packs the textures into a new atlas on the current render device. An empty or missing texture is
    // reported like one too large.
    static Result Pack(std::span<const Texture* const> textures, int padding, int maxSize);
    // The same for pictures read one at a time: each is read, copied into its place and let go before the
    // next, so besides the atlas at most one of them is held. One that cannot be read, or reads with
    // another size than its source said, is left out and reported. An earlier atlas given as `previous`
    // is taken over when the new one has its size: its texels are cleared and drawn anew, and it is left
    // empty, so whatever still holds it draws nothing, instead of a second atlas being made beside it.
    static Result PackEach(std::span<const Source> sources, int padding, int maxSize, Texture* previous = nullptr);
};

} // namespace engine
