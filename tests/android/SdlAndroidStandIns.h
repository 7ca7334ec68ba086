// Declarations of SDL's Android functions that src/platform/android calls, which the desktop's SDL
// headers leave out; forced into each file of the JNI compile check and of android_tests
// (tests/android/CMakeLists.txt), so those files compile here against the JDK's jni.h. FakeJava.cpp
// defines them for the tests.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
void* SDL_AndroidGetJNIEnv(void);
void* SDL_AndroidGetActivity(void);
#ifdef __cplusplus
}
#endif
