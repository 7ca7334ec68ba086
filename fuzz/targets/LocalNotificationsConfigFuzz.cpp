// LocalNotificationsConfig: the file as the game loads it, checks it and writes its record back (ConfigFileFuzz.h).
#include "ConfigFileFuzz.h"

#include "retention/LocalNotificationsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::ConfigFileInput<klondike::LocalNotificationsConfig>(data, size);
}
