#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string shaderName) : shader(std::move(shaderName))
{
    if (shader == PivotWindowShader) {
        floats["_PivotX"] = 0.5f;
        floats["_PivotY"] = 0.5f;
        floats["_WindowWidth"] = 0.9f;
        floats["_WindowHeight"] = 0.9f;
    }
}

void Material::SetFloat(std::string_view property, float value)
{
    auto it = floats.find(property);
    if (it != floats.end())
        it->second = value;
    else
        floats.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const
{
    auto it = floats.find(property);
    return it != floats.end() ? it->second : 0.0f;
}

bool Material::HasFloat(std::string_view property) const
{
    return floats.find(property) != floats.end();
}

Rect Material::VisibleTexels(const RectInt& spriteRect) const
{
    const Rect whole{static_cast<float>(spriteRect.x), static_cast<float>(spriteRect.y),
        static_cast<float>(spriteRect.width), static_cast<float>(spriteRect.height)};
    if (shader != PivotWindowShader)
        return whole;
    const float windowWidth = whole.width * std::clamp(GetFloat("_WindowWidth"), 0.0f, 1.0f);
    const float windowHeight = whole.height * std::clamp(GetFloat("_WindowHeight"), 0.0f, 1.0f);
    const float pivotX = std::clamp(GetFloat("_PivotX"), 0.0f, 1.0f);
    const float pivotY = std::clamp(GetFloat("_PivotY"), 0.0f, 1.0f);
    // Texel rows grow downward, so a pivot at the top (1) puts the window at the smallest row.
    return {whole.x + (whole.width - windowWidth) * pivotX, whole.y + (whole.height - windowHeight) * (1 - pivotY),
        windowWidth, windowHeight};
}

} // namespace engine
