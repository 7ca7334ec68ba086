#pragma once

namespace demo {

// "Demo": every drawing facility of the engine, animated. "DemoStatic": the same pictures, nothing moving.
void RegisterDemoScenes();

} // namespace demo
