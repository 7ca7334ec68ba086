#pragma once

#include "engine/render/Rect.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// How a renderer draws its picture: a shader by name and its named float properties. Materials are shared
// by the renderers (and UI images) that use them; a change shows in every one of them from the next frame.
//
// Shaders:
//   "Sprite"       the picture as it is (the default when a renderer has no material).
//   "PivotWindow"  shows a window of the picture, "_WindowWidth" x "_WindowHeight" of its size (fractions,
//                  0.9 unless set), slid across it by "_PivotX" and "_PivotY" (0 to 1; 0 the left / bottom
//                  edge, 0.5 the centre, 1 the right / top edge). The window is stretched over the whole
//                  area the picture is drawn on, so moving the pivot pans the picture behind a fixed frame.
class Material {
public:
    static constexpr std::string_view SpriteShader = "Sprite";
    static constexpr std::string_view PivotWindowShader = "PivotWindow";

    // Known shaders start with their properties at their defaults; any other name draws like "Sprite".
    explicit Material(std::string shaderName = std::string(SpriteShader));

    const std::string& Shader() const { return shader; }

    void SetFloat(std::string_view property, float value);
    // The property's value; 0 for a property that was never set and the shader does not have.
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;

    // The part of a sprite's texel rectangle (origin top-left, y down) that this material shows.
    Rect VisibleTexels(const RectInt& spriteRect) const;

private:
    std::string shader;
    std::map<std::string, float, std::less<>> floats;
};

} // namespace engine
