#include "FakeJava.h"

#include <cstdarg>

namespace testing_support {
namespace {

FakeJava& Fake() { return FakeJava::Instance(); }

jobject Throw(const std::string& what)
{
    Fake().pendingException = Fake().NewLocal({"throwable", what, {}, {}});
    Fake().liveLocals.erase(Fake().pendingException); // held by the environment, not by the caller
    return nullptr;
}

// The parameter types of a JNI signature, each as its first letter ('[' followed by the element's).
std::vector<std::string> ParameterTypes(const std::string& signature)
{
    std::vector<std::string> types;
    for (size_t i = 1; i < signature.size() && signature[i] != ')';) {
        std::string type;
        while (signature[i] == '[')
            type += signature[i++];
        if (signature[i] == 'L') {
            const size_t end = signature.find(';', i);
            type += signature.substr(i, end - i + 1);
            i = end + 1;
        } else {
            type += signature[i++];
        }
        types.push_back(type);
    }
    return types;
}

jboolean ExceptionCheck(JNIEnv*) { return Fake().pendingException ? JNI_TRUE : JNI_FALSE; }
void ExceptionDescribe(JNIEnv*) {}
void ExceptionClear(JNIEnv*) { Fake().pendingException = nullptr; }

jclass GetObjectClass(JNIEnv*, jobject object)
{
    return static_cast<jclass>(Fake().NewLocal({"class", Fake().Get(object).kind, {}, {}}));
}

jmethodID GetMethodID(JNIEnv*, jclass, const char* name, const char* signature)
{
    return Fake().MethodId(name, signature);
}

jobject CallObjectMethodV(JNIEnv*, jobject object, jmethodID id, va_list args)
{
    const auto& [name, signature] = Fake().methodIds.at(id);
    if (Fake().Get(object).kind == "activity" && name == "getClassLoader")
        return Fake().NewLocal({"loader", {}, {}, {}});
    if (Fake().Get(object).kind == "loader" && name == "loadClass") {
        const std::string className = Fake().Get(va_arg(args, jobject)).text;
        if (!Fake().classes.count(className))
            return Throw("java.lang.ClassNotFoundException: " + className);
        ++Fake().loads[className];
        return Fake().NewLocal({"class", className, {}, {}});
    }
    return Throw("java.lang.NoSuchMethodError: " + name + signature);
}

jstring NewStringUTF(JNIEnv*, const char* text) { return static_cast<jstring>(Fake().NewLocal({"string", text, {}, {}})); }

jobject NewGlobalRef(JNIEnv*, jobject object)
{
    jobject global = Fake().NewLocal(Fake().Get(object));
    Fake().liveLocals.erase(global);
    return global;
}

void DeleteLocalRef(JNIEnv*, jobject object) { Fake().liveLocals.erase(object); }

jmethodID GetStaticMethodID(JNIEnv*, jclass javaClass, const char* name, const char* signature)
{
    const auto& methods = Fake().classes.at(Fake().Get(javaClass).text);
    for (auto [it, end] = methods.equal_range(name); it != end; ++it)
        if (it->second == signature)
            return Fake().MethodId(name, signature);
    Throw(std::string("java.lang.NoSuchMethodError: ") + name + signature);
    return nullptr;
}

void CallStaticVoidMethodA(JNIEnv*, jclass javaClass, jmethodID id, const jvalue* arguments)
{
    const auto& [name, signature] = Fake().methodIds.at(id);
    FakeJava::Call call{Fake().Get(javaClass).text, name, signature, {}};
    const std::vector<std::string> types = ParameterTypes(signature);
    for (size_t i = 0; i < types.size(); ++i) {
        if (i > 0)
            call.arguments += ", ";
        const char type = types[i] == "Ljava/lang/String;" ? 'S' : types[i] == "[Ljava/lang/String;" ? 's' :
            types[i] == "[B" ? 'b' : types[i] == "[I" ? 'i' : types[i][0];
        call.arguments += Fake().Describe(type, arguments[i]);
    }
    Fake().calls.push_back(call);
    if (name == Fake().throwingMethod)
        Throw("java.lang.IllegalStateException");
}

jbyteArray NewByteArray(JNIEnv*, jsize length)
{
    return static_cast<jbyteArray>(Fake().NewLocal({"bytes", {}, std::vector<int64_t>(static_cast<size_t>(length)), {}}));
}

void SetByteArrayRegion(JNIEnv*, jbyteArray array, jsize start, jsize length, const jbyte* bytes)
{
    for (jsize i = 0; i < length; ++i)
        Fake().Get(array).numbers.at(static_cast<size_t>(start + i)) = static_cast<uint8_t>(bytes[i]);
}

jintArray NewIntArray(JNIEnv*, jsize length)
{
    return static_cast<jintArray>(Fake().NewLocal({"ints", {}, std::vector<int64_t>(static_cast<size_t>(length)), {}}));
}

void SetIntArrayRegion(JNIEnv*, jintArray array, jsize start, jsize length, const jint* values)
{
    for (jsize i = 0; i < length; ++i)
        Fake().Get(array).numbers.at(static_cast<size_t>(start + i)) = values[i];
}

jclass FindClass(JNIEnv*, const char* name) { return static_cast<jclass>(Fake().NewLocal({"class", name, {}, {}})); }

jobjectArray NewObjectArray(JNIEnv*, jsize length, jclass, jobject)
{
    return static_cast<jobjectArray>(Fake().NewLocal({"strings", {}, {}, std::vector<jobject>(static_cast<size_t>(length))}));
}

void SetObjectArrayElement(JNIEnv*, jobjectArray array, jsize index, jobject element)
{
    Fake().Get(array).elements.at(static_cast<size_t>(index)) = NewGlobalRef(nullptr, element); // held by the array
}

} // namespace

FakeJava& FakeJava::Instance()
{
    static FakeJava fake;
    return fake;
}

FakeJava::FakeJava()
{
    functions.ExceptionCheck = &ExceptionCheck;
    functions.ExceptionDescribe = &ExceptionDescribe;
    functions.ExceptionClear = &ExceptionClear;
    functions.GetObjectClass = &GetObjectClass;
    functions.GetMethodID = &GetMethodID;
    functions.CallObjectMethodV = &CallObjectMethodV;
    functions.NewStringUTF = &NewStringUTF;
    functions.NewGlobalRef = &NewGlobalRef;
    functions.DeleteLocalRef = &DeleteLocalRef;
    functions.GetStaticMethodID = &GetStaticMethodID;
    functions.CallStaticVoidMethodA = &CallStaticVoidMethodA;
    functions.NewByteArray = &NewByteArray;
    functions.SetByteArrayRegion = &SetByteArrayRegion;
    functions.NewIntArray = &NewIntArray;
    functions.SetIntArrayRegion = &SetIntArrayRegion;
    functions.FindClass = &FindClass;
    functions.NewObjectArray = &NewObjectArray;
    functions.SetObjectArrayElement = &SetObjectArrayElement;
    env.functions = &functions;
}

void FakeJava::Reset()
{
    calls.clear();
    liveLocals.clear();
    pendingException = nullptr;
    detached = false;
    throwingMethod.clear();
}

jobject FakeJava::NewActivity()
{
    return NewLocal({"activity", {}, {}, {}});
}

jobject FakeJava::NewLocal(Object object)
{
    objects.push_back(std::move(object));
    jobject reference = reinterpret_cast<jobject>(objects.size()); // 1-based, so never nullptr
    liveLocals.insert(reference);
    return reference;
}

FakeJava::Object& FakeJava::Get(jobject reference)
{
    return objects.at(reinterpret_cast<size_t>(reference) - 1);
}

jmethodID FakeJava::MethodId(const std::string& name, const std::string& signature)
{
    for (const auto& [id, method] : methodIds)
        if (method == std::make_pair(name, signature))
            return id;
    jmethodID id = reinterpret_cast<jmethodID>(methodIds.size() + 1);
    methodIds[id] = {name, signature};
    return id;
}

std::string FakeJava::Describe(char type, const jvalue& value)
{
    auto quoted = [this](jobject text) { return text ? "\"" + Get(text).text + "\"" : std::string("null"); };
    auto list = [](const auto& items, auto describe) {
        std::string text = "[";
        for (size_t i = 0; i < items.size(); ++i)
            text += (i ? "," : "") + describe(items[i]);
        return text + "]";
    };
    switch (type) {
    case 'I': return std::to_string(value.i);
    case 'J': return std::to_string(value.j);
    case 'Z': return value.z ? "true" : "false";
    case 'S': return quoted(value.l);
    case 'b': return value.l ? "bytes:" + std::to_string(Get(value.l).numbers.size()) : "null";
    case 'i': return value.l ? list(Get(value.l).numbers, [](int64_t n) { return std::to_string(n); }) : "null";
    case 's': return value.l ? list(Get(value.l).elements, quoted) : "null";
    default: return "?";
    }
}

} // namespace testing_support

// SDL's two Android functions, as SDL_system.h declares them for Android: the thread's environment, and
// a new local reference to the activity that the caller deletes.
extern "C" void* SDL_AndroidGetJNIEnv(void)
{
    return testing_support::FakeJava::Instance().detached ? nullptr : testing_support::FakeJava::Instance().Env();
}

extern "C" void* SDL_AndroidGetActivity(void)
{
    return testing_support::FakeJava::Instance().NewActivity();
}
