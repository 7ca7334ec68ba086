// Declarations of SDL's Android functions that src/platform/android calls, which the desktop's SDL
// headers leave out; forced into each file of the JNI compile check (tests/android/CMakeLists.txt) so
// those files compile here as the NDK compiles them, against the JDK's jni.h.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
void* SDL_AndroidGetJNIEnv(void);
void* SDL_AndroidGetActivity(void);
#ifdef __cplusplus
}
#endif
