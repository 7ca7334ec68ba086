/*
 * Calls static void methods of the app's Java classes from native code. A caller builds its
 * values, objects through LocalArguments, and hands them to CallStaticVoid, which gets the
 * environment, finds the class through AppClass and the method by name and signature, and makes
 * the call. A failed lookup is logged and the call dropped. AppClass keeps its map without a lock,
 * so calls must not overlap on two threads.
 */
#include "platform/android/JavaBridge.h"

#include "engine/base/Log.h"

#include <SDL_system.h>

#include <fmt/format.h>

#include <string_view>
#include <unordered_map>

namespace klondike::android {
namespace {

// Logs and clears a pending Java exception; true when there was one.
bool ClearException(JNIEnv& env, std::string_view during)
{
    // JNI allows few calls while an exception is pending, so it is described and cleared before
    // anything else is done.
    if (!env.ExceptionCheck())
        return false;
    env.ExceptionDescribe(); // the stack trace goes to the device's log
    env.ExceptionClear();
    engine::Log::Error(fmt::format("Android: {} threw an exception", during));
    return true;
}

// The app's classes are loaded through the activity's class loader: on a thread that native code attached,
// FindClass sees only the system's classes. Each class is looked up once and kept for the process.
jclass AppClass(JNIEnv& env, const char* className)
{
    // Only classes that loaded are entered, so a failed lookup is tried afresh at the next call.
    static std::unordered_map<std::string, jclass> classes;
    if (auto found = classes.find(className); found != classes.end())
        return found->second;

    // SDL returns a new local reference, which is deleted below with the others.
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!activity) {
        engine::Log::Error(fmt::format("Android: no activity to load {} through", className));
        return nullptr;
    }
    jclass activityClass = env.GetObjectClass(activity);
    jmethodID getClassLoader = env.GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader ? env.CallObjectMethod(activity, getClassLoader) : nullptr;
    jclass loaderClass = loader ? env.GetObjectClass(loader) : nullptr;
    jmethodID loadClass = loaderClass ? env.GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
    // loadClass wants dots where JNI names have slashes: java/lang/String would become
    // java.lang.String.
    std::string dotted = className;
    for (char& c : dotted)
        if (c == '/')
            c = '.';
    jstring name = env.NewStringUTF(dotted.c_str());
    jobject loaded = loadClass ? env.CallObjectMethod(loader, loadClass, name) : nullptr;
    // ClearException stands first so that it runs in any case; a step that gave null without an
    // exception counts as failed too.
    const bool failed = ClearException(env, fmt::format("loading {}", dotted)) || !loaded;
    // A local reference would not outlast this use; the global one keeps the class, and method
    // lookups on it, valid for later calls.
    jclass kept = failed ? nullptr : static_cast<jclass>(env.NewGlobalRef(loaded));
    for (jobject local : {static_cast<jobject>(activityClass), loader, static_cast<jobject>(loaderClass),
             static_cast<jobject>(name), loaded})
        if (local)
            env.DeleteLocalRef(local);
    env.DeleteLocalRef(activity);
    if (!kept) {
        engine::Log::Error(fmt::format("Android: the class {} cannot be loaded", dotted));
        return nullptr;
    }
    classes.emplace(className, kept);
    return kept;
}

} // namespace

JNIEnv* Environment()
{
    // A JNI environment belongs to one thread, so it is asked for each time and not stored.
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env)
        engine::Log::Error(fmt::format("Android: no JNI environment on this thread: {}", SDL_GetError()));
    return env;
}

void CallStaticVoid(const JavaStaticMethod& method, const std::vector<jvalue>& arguments)
{
    JNIEnv* env = Environment();
    if (!env)
        return;
    jclass javaClass = AppClass(*env, method.className);
    if (!javaClass)
        return;
    const std::string call = fmt::format("{}.{}", method.className, method.name);
    jmethodID id = env->GetStaticMethodID(javaClass, method.name, method.signature);
    // A missing method gives a null id and a pending NoSuchMethodError, which has to be cleared
    // before going on.
    if (ClearException(*env, call) || !id) {
        engine::Log::Error(fmt::format("Android: no static method {} {}", call, method.signature));
        return;
    }
    // JNI does not check the values against the signature: their number, order and types must
    // already match.
    env->CallStaticVoidMethodA(javaClass, id, arguments.data());
    // An exception thrown by the Java method itself ends here, so the next JNI call starts with
    // none pending.
    ClearException(*env, call);
}

LocalArguments::~LocalArguments()
{
    for (jobject reference : references)
        env.DeleteLocalRef(reference);
}

// Records a reference for the destructor and hands it back, so creation can be wrapped in one
// expression; null is passed through unrecorded.
jobject LocalArguments::Keep(jobject reference)
{
    if (reference)
        references.push_back(reference);
    return reference;
}

jvalue LocalArguments::String(const std::string& text)
{
    // NewStringUTF reads modified UTF-8, which differs from UTF-8 only for U+0000 and characters beyond
    // U+FFFF; the game's texts (Latin, German, Cyrillic, the card suits) have neither.
    jvalue value{};
    value.l = Keep(env.NewStringUTF(text.c_str()));
    return value;
}

jvalue LocalArguments::Bytes(const std::vector<uint8_t>& bytes)
{
    // An empty vector gives an array of length zero, not null, and needs no copy.
    jbyteArray array = env.NewByteArray(static_cast<jsize>(bytes.size()));
    if (array && !bytes.empty())
        env.SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    jvalue value{};
    value.l = Keep(array);
    return value;
}

jvalue LocalArguments::Ints(const std::vector<int32_t>& values)
{
    jintArray array = env.NewIntArray(static_cast<jsize>(values.size()));
    if (array && !values.empty())
        env.SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), reinterpret_cast<const jint*>(values.data()));
    jvalue value{};
    value.l = Keep(array);
    return value;
}

jvalue LocalArguments::Strings(const std::vector<std::string>& texts)
{
    // String is a system class, so FindClass finds it on any attached thread, without AppClass.
    jclass stringClass = env.FindClass("java/lang/String");
    jobjectArray array = stringClass ? env.NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr) : nullptr;
    if (stringClass)
        env.DeleteLocalRef(stringClass);
    for (size_t i = 0; array && i < texts.size(); ++i) {
        jstring text = env.NewStringUTF(texts[i].c_str());
        env.SetObjectArrayElement(array, static_cast<jsize>(i), text);
        // The array holds the string by now; freeing it in each pass keeps a long list from piling
        // up local references.
        env.DeleteLocalRef(text);
    }
    jvalue value{};
    value.l = Keep(array);
    return value;
}

jvalue IntValue(int32_t value)
{
    // A jvalue is a union without a type tag: the member set must fit the signature's letter, here
    // i for I, below j for J and z for Z.
    jvalue jni{};
    jni.i = value;
    return jni;
}

jvalue LongValue(int64_t value)
{
    jvalue jni{};
    jni.j = value;
    return jni;
}

jvalue BooleanValue(bool value)
{
    jvalue jni{};
    jni.z = value ? JNI_TRUE : JNI_FALSE;
    return jni;
}

} // namespace klondike::android
