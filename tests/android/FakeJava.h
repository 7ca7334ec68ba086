#pragma once

#include <jni.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// A Java side in memory, behind a JNIEnv that has just the functions the game's Java bridge
// (src/platform/android/JavaBridge.cpp) calls, and behind the stand-ins of SDL's two Android functions
// that this test program defines. It knows the app's classes by name and their static methods by name
// and signature, loads them through an activity's class loader, records each static call with its
// arguments as text, and counts the local references still alive, so a test sees a leak.
//
// One for the process, like the Java side of an app: the bridge keeps the classes it loaded (global
// references) for the process, so the objects here are never freed. Main thread only.
class FakeJava {
public:
    struct Call {
        std::string className; // with dots, as loaded
        std::string method;
        std::string signature;
        std::string arguments; // e.g. 7, "Title", 1700000000000, [1,2], bytes:3, ["a"], true
    };

    static FakeJava& Instance();

    // Back to a fresh test: no calls recorded, no exception pending, an environment present, no method
    // that throws. The classes the bridge already loaded stay loaded, as they do in an app.
    void Reset();

    // The classes with their static methods, name -> signatures.
    std::map<std::string, std::multimap<std::string, std::string>> classes;
    // SDL finds no JNI environment for the thread.
    bool detached = false;
    // The static method of this name throws when called.
    std::string throwingMethod;

    std::vector<Call> calls;
    std::map<std::string, int> loads; // by class name, over the whole process
    std::set<jobject> liveLocals;

    JNIEnv* Env() { return &env; }
    jobject NewActivity();

    // What the fake's functions work on; public for them, not for tests.
    struct Object {
        std::string kind; // "activity", "class", "loader", "string", "bytes", "ints", "strings", "throwable"
        std::string text; // a string's text, a class's name
        std::vector<int64_t> numbers;
        std::vector<jobject> elements;
    };
    jobject NewLocal(Object object);
    Object& Get(jobject reference);
    jobject pendingException = nullptr;
    std::map<jmethodID, std::pair<std::string, std::string>> methodIds; // -> (name, signature)
    jmethodID MethodId(const std::string& name, const std::string& signature);
    std::string Describe(char type, const jvalue& value);

private:
    FakeJava();

    std::vector<Object> objects;
    JNINativeInterface_ functions{};
    JNIEnv env{};
};

} // namespace testing_support
