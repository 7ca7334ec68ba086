#pragma once

#include <jni.h>

#include <cstdint>

#include <string>
#include <vector>

namespace klondike::android {

// A static method of one of the app's Java classes, named as JNI names it: the class with slashes
// ("org/klondike/solitaire/SharingAndroidHelper"), the method, and its JNI type signature. Each call the
// game makes into Java is one such constant, written out in full where it is called, so the test that
// compares them with the Java sources (tests/android/jni_signatures.py) finds every one.
struct JavaStaticMethod {
    const char* className;
    const char* name;
    const char* signature;
};

// The JNI environment of the calling thread, through SDL (which attaches the thread when it must).
// nullptr, with an error line, when there is none.
JNIEnv* Environment();

// Calls a static void method with arguments already converted to JNI values, on the game's main thread
// (the classes it loaded are kept without a lock). A class or method that cannot
// be found, or an exception the method throws, is logged and cleared: the Java side reports nothing back,
// and the game goes on as when the call succeeded.
void CallStaticVoid(const JavaStaticMethod& method, const std::vector<jvalue>& arguments);

// Local references that are deleted when the scope ends, for the arguments of one call.
class LocalArguments {
public:
    explicit LocalArguments(JNIEnv& env) : env(env) {}
    ~LocalArguments();
    LocalArguments(const LocalArguments&) = delete;
    LocalArguments& operator=(const LocalArguments&) = delete;

    jvalue String(const std::string& text);
    jvalue Bytes(const std::vector<uint8_t>& bytes);
    jvalue Ints(const std::vector<int32_t>& values);
    jvalue Strings(const std::vector<std::string>& texts);

private:
    jobject Keep(jobject reference);

    JNIEnv& env;
    std::vector<jobject> references;
};

// A JNI value of a primitive, for the argument lists.
jvalue IntValue(int32_t value);
jvalue LongValue(int64_t value);
jvalue BooleanValue(bool value);

} // namespace klondike::android
