// The engine's demo: the game's command line and frame loop, with the demo scenes instead of the game's.
#include "DemoScenes.h"

#include "engine/app/Application.h"

int main(int argc, char** argv)
{
    engine::Application::Config config;
    config.title = "Engine demo";
    config.defaultScene = "Demo";
    config.setup = [](engine::Application&) { demo::RegisterDemoScenes(); };
    return engine::RunApplication(argc, argv, std::move(config));
}
