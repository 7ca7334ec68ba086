#include "engine/input/Gyroscope.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

struct State {
    SDL_Sensor* sensor = nullptr;
    bool searched = false;
    bool subsystem = false;
    std::optional<Vec3> simulated;
    bool open = false; // Open succeeded and Close has not been called since
};

State& TheState()
{
    static State state;
    // SDL was shut down and started again (a new application in the same process): the old sensor is gone.
    if (state.subsystem && !SDL_WasInit(SDL_INIT_SENSOR))
        state = State{.simulated = state.simulated};
    return state;
}

} // namespace

bool Gyroscope::Open()
{
    State& s = TheState();
    if (s.sensor || s.simulated) {
        s.open = true;
        return true;
    }
    if (s.searched)
        return false;
    s.searched = true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        Log::Info(fmt::format("No gyroscope: the sensors cannot be read ({})", SDL_GetError()));
        return false;
    }
    s.subsystem = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_GYRO)
            continue;
        s.sensor = SDL_SensorOpen(i);
        if (s.sensor) {
            s.open = true;
            Log::Info(fmt::format("Gyroscope: {}", SDL_SensorGetName(s.sensor) ? SDL_SensorGetName(s.sensor) : "unnamed"));
            return true;
        }
    }
    Log::Info("No gyroscope on this device; the tilt stays centred");
    return false;
}

void Gyroscope::Close()
{
    State& s = TheState();
    if (s.sensor)
        SDL_SensorClose(s.sensor);
    if (s.subsystem)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    s = State{.simulated = s.simulated};
}

bool Gyroscope::IsOpen()
{
    return TheState().open;
}

bool Gyroscope::IsAvailable()
{
    const State& s = TheState();
    return s.simulated.has_value() || s.sensor != nullptr;
}

Vec3 Gyroscope::RotationRate()
{
    const State& s = TheState();
    if (s.simulated)
        return *s.simulated;
    if (!s.sensor)
        return {};
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(s.sensor, data, 3) != 0)
        return {};
    return {data[0], data[1], data[2]};
}

void Gyroscope::Simulate(std::optional<Vec3> rate)
{
    TheState().simulated = rate;
}

} // namespace engine
