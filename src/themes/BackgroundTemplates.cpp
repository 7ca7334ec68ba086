#include "themes/BackgroundTemplates.h"

#include <map>

namespace klondike {
namespace {

std::map<std::string, engine::GameObject::Template, std::less<>>& Registry()
{
    static std::map<std::string, engine::GameObject::Template, std::less<>> registry;
    return registry;
}

} // namespace

void BackgroundTemplates::Register(std::string name, engine::GameObject::Template builder)
{
    Registry().insert_or_assign(std::move(name), std::move(builder));
}

const engine::GameObject::Template* BackgroundTemplates::Find(std::string_view name)
{
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> BackgroundTemplates::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry())
        names.push_back(name);
    return names;
}

void BackgroundTemplates::Clear()
{
    Registry().clear();
}

} // namespace klondike
